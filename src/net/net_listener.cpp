/*
 * Forwards network events to the attached listener through `Pass`, which each event method calls.
 * Events may come from worker threads while listeners are swapped, so one mutex guards the
 * pointer. The relay is shared, so a connection that holds it can go on calling after the world
 * has let it go.
 */
#include "net/net_listener.h"

#include "platform/scene/world.h"

namespace velkor {
namespace {

struct WorldRelay {
  std::shared_ptr<NetRelay> relay = std::make_shared<NetRelay>();
};

}  // namespace

std::shared_ptr<NetRelay> NetRelay::Get() {
  return World::Get<WorldRelay>().relay;
}

void NetRelay::Attach(NetListener& newListener) {
  const std::lock_guard lock(mutex);
  listener = &newListener;
}

void NetRelay::Detach(const NetListener& oldListener) {
  const std::lock_guard lock(mutex);
  // If B attaches before A detaches, the pointer is already B's, and A's late call must not clear
  // it.
  if (listener == &oldListener) listener = nullptr;
}

template <typename... Arguments>
void NetRelay::Pass(void (NetListener::*call)(Arguments...), Arguments... arguments) {
  // Held during the call itself, so a listener must not attach, detach or raise an event on this
  // relay from inside: the mutex is not recursive.
  const std::lock_guard lock(mutex);
  if (listener) (listener->*call)(std::move(arguments)...);
}

void NetRelay::ReceiveFromSocket(WaitingMessage text) {
  Pass(&NetListener::ReceiveFromSocket, std::move(text));
}

void NetRelay::ReceiveFromSocketState(int state) {
  Pass(&NetListener::ReceiveFromSocketState, state);
}

void NetRelay::ReceiveFromSocketError(std::string text) {
  Pass(&NetListener::ReceiveFromSocketError, std::move(text));
}

void NetRelay::ReceiveFromPvpSocket(WaitingMessage line) {
  Pass(&NetListener::ReceiveFromPvpSocket, std::move(line));
}

void NetRelay::ReceiveFromPvpSocketState(int state) {
  Pass(&NetListener::ReceiveFromPvpSocketState, state);
}

void NetRelay::NetError(int errorCode, std::string error, std::string sendData) {
  Pass(&NetListener::NetError, errorCode, std::move(error), std::move(sendData));
}

void NetRelay::AddCallFromAsync(std::function<void()> action) {
  Pass(&NetListener::AddCallFromAsync, std::move(action));
}

}  // namespace velkor
