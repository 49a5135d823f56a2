/*
 * Carries room messages from the connection's worker thread to the main loop.
 * `SocketReceiveHandler` feeds the bytes to `lines` and queues whole messages under `queueMutex`;
 * `OnFrame` takes them out, raises `reciveEvent` and hands the lower codes to the listener. State
 * changes skip that queue and go straight to the listener. `OnWake` must come before any
 * connection, because it sets the listener that the handlers use.
 */
#include "net/socket_helper.h"

#include "net/net_listener.h"
#include "platform/core/error.h"
#include "platform/core/text.h"

namespace velkor {
namespace {

/// By `TcpSocketClient::State`.
constexpr const char* kStateNames[] = {"DisConnect", "Connected", "Connecting"};

}  // namespace

void SocketHelper::SendMsg(PvpMsg type, const std::string& value) {
  instance->SendMsg(std::to_string(static_cast<int>(type)) + kPvpFieldSeparator + value);
}

void SocketHelper::ConnectSocket(const std::string& host, int port) {
  // Closing comes first because the old connection's worker uses `lines` until then.
  CloseSocket();
  lines.Clear();  // Half a message must not be glued to the new connection's first.

  socket = std::make_unique<TcpSocketClient>(host, port);
  TcpSocketClient& client = *socket;
  client.stateChanged = std::bind_front(&SocketHelper::SocketStateChangedHandler, this);
  // Each connection gets its own tally, so messages left over from the last one do not count
  // against it.
  client.processBytesHandler = [this, &client, waiting = std::make_shared<WaitingTally>()](
                                   auto bytes) { SocketReceiveHandler(client, waiting, bytes); };
  // The scripts get no error text from this connection: the state is all they can learn from.
  client.errorFunc = [&client](auto) { client.Close(); };
  client.Connect();
}

void SocketHelper::CloseSocket() {
  // Empties `socket` before closing, so that anything reaching this object during `Close` finds no
  // connection.
  if (const auto closing = std::move(socket)) closing->Close();
}

void SocketHelper::SendMsg(const std::string& item) {
  // With the counter at 7, "4|x" goes out as "4|x|7$".
  Write(item + kPvpFieldSeparator + std::to_string(sendSum++) + kPvpMessageEnd);
}

void SocketHelper::Write(const std::string& v) {
  if (socket) socket->Send(v);
}

void SocketHelper::OnWake() {
  instance = this;
  listener = NetRelay::Get();
  Owner().KeepAcrossScenes();
}

void SocketHelper::OnFrame() {
  // The lock is released before the loop body runs, so subscribers do not hold up the worker.
  for (WaitingMessage& line : TakeLines()) {
    const std::vector<std::string> fields = Split(line.text, kPvpFieldSeparator);
    const std::optional<int> code = ParseInt(fields[0]);
    // A message whose first field is no number reaches neither the subscribers nor the scripts.
    if (!code) continue;
    reciveEvent(fields);
    if (*code < kFirstPvpFightCode) listener->ReceiveFromPvpSocket(std::move(line));
  }
}

void SocketHelper::SocketStateChangedHandler(TcpSocketClient::State state) {
  const int number = static_cast<int>(state);
  Log::Info("state={}", kStateNames[number]);
  listener->ReceiveFromPvpSocketState(number);
}

void SocketHelper::SocketReceiveHandler(TcpSocketClient& source,
                                        const std::shared_ptr<WaitingTally>& waiting,
                                        const std::string& bytes) {
  std::optional<std::string> received;
  try {
    received = lines.Feed(bytes);
  } catch (const Error& error) {
    Log::Error("{}", error.what());
    source.Close();
    return;
  }
  if (!received || QueueMessages(*received, waiting)) return;
  Log::Error("more than {} messages or {} bytes from the room wait for the scripts",
             kMaxWaitingMessages, kMaxWaitingBytes);
  source.Close();
}

bool SocketHelper::QueueMessages(std::string_view received,
                                 const std::shared_ptr<WaitingTally>& waiting) {
  const std::lock_guard lock(queueMutex);
  return RoomLines::Queue(received, waiting, recvQueue);
}

std::vector<WaitingMessage> SocketHelper::TakeLines() {
  const std::lock_guard lock(queueMutex);
  return recvQueue.TakeAll();
}

}  // namespace velkor
