#pragma once

#include <string>
#include <string_view>

namespace velkor {

/// The far end of a TCP connection, worked by hand from the test's thread. An operation that cannot
/// be done in time throws.
class LoopbackPeer {
 public:
  /// Listens on a free port of a loopback address.
  explicit LoopbackPeer(const std::string& address = "127.0.0.1");
  LoopbackPeer(const LoopbackPeer&) = delete;
  ~LoopbackPeer();

  int Port() const { return port; }

  /// Waits for the next client, hanging up on an earlier one.
  void Accept();

  /// Stops listening, so that connecting to the port is refused.
  void Refuse();

  void Send(std::string_view bytes);

  /// Waits for `count` bytes; gives fewer if the client hangs up first.
  std::string Read(size_t count);
  std::string ReadThrough(std::string_view end);

  void HangUp();

  /// Hangs up with a reset, which makes the client's read fail.
  void Reset();

 private:
  int listener = -1;
  int client = -1;
  int port = 0;
};

}  // namespace velkor
