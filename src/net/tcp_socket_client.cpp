/*
 * Resolves a host name, opens a stream to one of its addresses and turns what the stream reports
 * into state changes, received bytes and error texts. Connect and the stream's callbacks meet in
 * SetState and FailConnect, so either thread may change the state. Received bytes pass through
 * ReadComplete to ProcessBytes, which hands the callback its own copy.
 */
#include "net/tcp_socket_client.h"

#include "platform/core/error.h"
#include "platform/core/log.h"

namespace velkor {
namespace {

/// Calls a copy, which stays whole if the callback destroys the client.
template <typename Callback, typename Argument>
void Notify(Callback callback, Argument argument) {
  if (callback) callback(std::move(argument));
}

}  // namespace

void TcpSocketClient::Connect() {
  stream.Close();
  SetState(State::Connecting);

  std::vector<std::string> addresses;
  try {
    addresses = ResolveHost(ip);
  } catch (const Error& error) {
    return FailConnect(error.what());
  }

  std::string failure = "no address of \"" + ip + "\" is left to try";
  if (ipIndex >= std::ssize(addresses)) ipIndex = -1;
  while (ipIndex + 1 < std::ssize(addresses)) {
    try {
      // Returning ends the search as soon as an attempt has begun. If that attempt fails later,
      // connectFailed reports it and no further address is tried.
      return BeginConnect(addresses[++ipIndex]);
    } catch (const Error& error) {
      failure = error.what();
    }
  }
  FailConnect(failure);
}

void TcpSocketClient::Send(std::string_view buffer) {
  if (currentState == State::Connected) stream.Write(buffer);
}

void TcpSocketClient::Close() {
  stream.Close();
  SetState(State::DisConnect);
}

void TcpSocketClient::ProcessBytes(std::string_view bytes, size_t offset, size_t limit) {
  // The limit is cut first, so it is an end position and not a count: offset 2 and limit 6 give
  // bytes 2 to 5. An offset beyond the cut text throws.
  Notify(processBytesHandler, std::string(bytes.substr(0, limit).substr(offset)));
}

void TcpSocketClient::BeginConnect(const std::string& address) {
  stream.Connect(address, port,
                 {.connected = [this] { SetState(State::Connected); },
                  .connectFailed = [this](const std::string& reason) { FailConnect(reason); },
                  .received = [this](std::string_view bytes) { ReadComplete(bytes); },
                  .failed = [this](const std::string& reason) { Notify(errorFunc, reason); }});
}

void TcpSocketClient::FailConnect(const std::string& description) {
  const auto report = errorFunc;  // The state change may destroy the client.
  SetState(State::DisConnect);
  Notify(report, description);
}

void TcpSocketClient::ReadComplete(std::string_view bytes) {
  // An empty read is the peer's end of the stream.
  if (bytes.empty()) {
    Log::Info("服务器关闭");
    Close();
  } else {
    ProcessBytes(bytes, 0, bytes.size());
  }
}

void TcpSocketClient::SetState(State newState) {
  // The exchange sets and compares in one step, so two threads that set the same state report it
  // once.
  if (currentState.exchange(newState) != newState) Notify(stateChanged, newState);
}

}  // namespace velkor
