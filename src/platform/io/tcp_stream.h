#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace velkor {

/// The IPv4 and IPv6 addresses of a host name or literal address, as text. Blocks while the name is
/// looked up, and throws if it is unknown.
std::vector<std::string> ResolveHost(const std::string& host);

/// One TCP connection at a time, with a worker thread for its completions.
///
/// Every operation may be called from any thread. Once `Close` or the destructor has returned, no
/// handler is running on another thread and none will run; a handler may itself close or destroy
/// the stream.
class TcpStream {
 public:
  static constexpr size_t kReadSize = 1024;

  /// Called on the worker thread, one at a time.
  struct Handlers {
    std::function<void()> connected;
    std::function<void(const std::string& reason)> connectFailed;
    /// The bytes of one read, valid during the call; none when the peer has closed.
    std::function<void(std::string_view bytes)> received;
    /// A read failed, which ends reading, or a write did, which drops what was unsent.
    std::function<void(const std::string& reason)> failed;
  };

  TcpStream();
  TcpStream(const TcpStream&) = delete;
  TcpStream& operator=(const TcpStream&) = delete;
  ~TcpStream();

  /// Closes any earlier connection and begins one to a literal address. Throws if it cannot begin.
  void Connect(const std::string& address, int port, Handlers handlers);

  /// Never blocks; the bytes go out whole and in the order of the calls. Ignored unless connected.
  void Write(std::string_view bytes);

  void Close();

 private:
  struct Context;
  class Connection;

  std::shared_ptr<Context> context;        ///< Shared with the worker, which may outlive us.
  std::shared_ptr<Connection> connection;  ///< Guarded by the context's mutex.
  std::thread worker;
};

}  // namespace velkor
