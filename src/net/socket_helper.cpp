#include "net/socket_helper.h"

#include "net/net_listener.h"
#include "net/wire.h"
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
  CloseSocket();
  tempReceive.clear();  // Half a message must not be glued to the new connection's first.

  socket = std::make_unique<TcpSocketClient>(host, port);
  TcpSocketClient& client = *socket;
  client.stateChanged = std::bind_front(&SocketHelper::SocketStateChangedHandler, this);
  client.processBytesHandler = [this, &client](auto bytes) { SocketReceiveHandler(client, bytes); };
  // The scripts get no error text from this connection: the state is all they can learn from.
  client.errorFunc = [&client](auto) { client.Close(); };
  client.Connect();
}

void SocketHelper::CloseSocket() {
  if (const auto closing = std::move(socket)) closing->Close();
}

void SocketHelper::SendMsg(const std::string& item) {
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
  for (std::string& line : TakeLines()) {
    const std::vector<std::string> fields = Split(line, kPvpFieldSeparator);
    const std::optional<int> code = ParseInt(fields[0]);
    if (!code) continue;
    reciveEvent(fields);
    if (*code < kFirstPvpFightCode && !listener->ReceiveFromPvpSocket(std::move(line))) {
      return DropFlood();
    }
  }
}

void SocketHelper::DropFlood() {
  if (socket && socket->state() != TcpSocketClient::State::DisConnect) {
    Log::Error("more than {} messages or {} bytes from the room wait for the scripts",
               kMaxWaitingMessages, kMaxWaitingBytes);
  }
  CloseSocket();
  const std::lock_guard lock(queueMutex);
  recvQueue.TakeAll();
}

void SocketHelper::SocketStateChangedHandler(TcpSocketClient::State state) {
  const int number = static_cast<int>(state);
  Log::Info("state={}", kStateNames[number]);
  listener->ReceiveFromPvpSocketState(number);
}

void SocketHelper::SocketReceiveHandler(TcpSocketClient& source, const std::string& bytes) {
  tempReceive += bytes;
  if (tempReceive.size() > kMaxMessageSize) {
    Log::Error("the room sent more than {} bytes without ending a message", kMaxMessageSize);
    tempReceive = std::string();
    source.Close();
    return;
  }
  // Whole messages wait too when a read ends in the middle of a later one.
  if (!tempReceive.ends_with(kPvpMessageEnd)) return;

  if (QueueMessages(std::exchange(tempReceive, {}))) return;
  Log::Error("the room sent more than {} messages or {} bytes within a frame", kMaxWaitingMessages,
             kMaxWaitingBytes);
  source.Close();
}

bool SocketHelper::QueueMessages(std::string_view received) {
  const std::lock_guard lock(queueMutex);
  for (size_t start = 0; start < received.size();) {
    const size_t end = received.find(kPvpMessageEnd, start);
    const std::string_view line = received.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && !recvQueue.Push(std::string(line))) return false;
  }
  return true;
}

std::deque<std::string> SocketHelper::TakeLines() {
  const std::lock_guard lock(queueMutex);
  return recvQueue.TakeAll();
}

}  // namespace velkor
