#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>

#include "platform/io/tcp_stream.h"

namespace velkor {

/// The asynchronous TCP client under the game-server and the room connection. It has no heartbeat
/// and never reconnects: the scripts watch the states and decide.
///
/// The callbacks run on the thread that caused them: the caller's in `Connect` and `Close`,
/// otherwise the worker's. Set them before connecting. Destroying the client calls none of them.
class TcpSocketClient {
 public:
  enum class State { DisConnect = 0, Connected = 1, Connecting = 2 };

  /// `ip` is a host name or a literal address.
  TcpSocketClient(std::string ip, int port) : ip(std::move(ip)), port(port) {}
  virtual ~TcpSocketClient() { stream.Close(); }

  State state() const { return currentState; }

  /// Resolves the name on the calling thread and begins to connect. The next address is tried only
  /// when an attempt cannot even begin.
  void Connect();

  /// Does nothing unless connected.
  void Send(std::string_view buffer);

  /// Any thread, the callbacks included. Nothing is reported after the change to `DisConnect`.
  void Close();

  /// The bytes of one read.
  std::function<void(std::string bytes)> processBytesHandler = [](auto) {};
  std::function<void(State)> stateChanged = [](auto) {};
  /// A failed read or write leaves the state as it is.
  std::function<void(const std::string& description)> errorFunc = [](auto) {};

 protected:
  /// A subclass that overrides this must close the client in its own destructor.
  virtual void ProcessBytes(std::string_view bytes, size_t offset, size_t limit);

 private:
  void BeginConnect(const std::string& address);
  void FailConnect(const std::string& description);
  void ReadComplete(std::string_view bytes);
  void SetState(State newState);

  const std::string ip;
  const int port;
  std::atomic<State> currentState = State::DisConnect;
  int ipIndex = -1;  ///< The last address tried, in the resolved list.
  TcpStream stream;
};

}  // namespace velkor
