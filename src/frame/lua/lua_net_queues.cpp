/*
 * Attaches the queues to the network relay, detaches them, and passes calls from other threads on
 * to the application root.
 */
#include "frame/lua/lua_net_queues.h"

#include "frame/boot/app_boot.h"

namespace velkor {

void LuaNetQueues::Listen(AppBoot& root) {
  appRoot = &root;
  relay = NetRelay::Get();
  relay->Attach(*this);
}

void LuaNetQueues::StopListening() {
  if (relay) relay->Detach(*this);
}

void LuaNetQueues::ReceiveFromPvpSocketState(int state) {
  const std::lock_guard lock(mutex);
  // Shares the queue of the received lines, so a state keeps its place among them: 2 becomes
  // "socket_state|2".
  listPvpSocket.Push("socket_state|" + std::to_string(state));
}

void LuaNetQueues::AddCallFromAsync(std::function<void()> action) {
  appRoot->AddCallFromAsync(std::move(action));
}

}  // namespace velkor
