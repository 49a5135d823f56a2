/*
 * Connects the socket to the listener: incoming bytes are cut into frames, counted against the
 * waiting limits and handed on, while outgoing text gets a length prefix. An Error raised while
 * reading is reported and closes the connection.
 */
#include "net/game_tcp_client.h"

#include "net/wire.h"
#include "platform/core/error.h"
#include "platform/core/log.h"

namespace velkor {

GameTcpClient::GameTcpClient(std::string ip, int port, std::shared_ptr<NetListener> listener)
    : listener(std::move(listener)), tcp(std::move(ip), port) {
  // The handlers are set before Connect so that no event is missed. They hold `this`, so the
  // client must stay where it is.
  tcp.processBytesHandler = std::bind_front(&GameTcpClient::ProcessHandler, this);
  tcp.stateChanged = std::bind_front(&GameTcpClient::StateChangedHandler, this);
  tcp.errorFunc = std::bind_front(&GameTcpClient::ErrorHandler, this);
  tcp.Connect();
}

void GameTcpClient::Send(std::string_view json) {
  tcp.Send(PrefixLength(json));
}

void GameTcpClient::ProcessHandler(std::string_view bytes) {
  try {
    frames.Feed(bytes, [this](std::string payload) { ProcessMessage(std::move(payload)); });
  } catch (const Error& error) {
    RejectStream(error.what());
  }
}

void GameTcpClient::StateChangedHandler(TcpSocketClient::State state) {
  // Half a frame left from an earlier connection would otherwise be joined to the first bytes of
  // the new one.
  if (state == TcpSocketClient::State::Connected) frames.Clear();
  listener->ReceiveFromSocketState(static_cast<int>(state));
}

void GameTcpClient::ErrorHandler(const std::string& text) {
  listener->ReceiveFromSocketError(text);
}

void GameTcpClient::ProcessMessage(std::string bytes) {
  if (auto message = WaitingMessage::Counted(std::move(bytes), waiting)) {
    return listener->ReceiveFromSocket(std::move(*message));
  }
  // Thrown into the reader, which ends the stream as for an impossible length.
  const Error flood("more than {} frames or {} bytes from the game server wait for the scripts",
                    kMaxWaitingMessages, kMaxWaitingBytes);
  Log::Error("{}", flood.what());
  // This passes through Feed to the catch in ProcessHandler, so frames later in the same bytes are
  // not delivered.
  throw flood;
}

void GameTcpClient::RejectStream(const std::string& reason) {
  ErrorHandler(reason);
  Close();
}

}  // namespace velkor
