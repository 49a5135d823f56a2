/*
 * Plays the server side of a TCP connection with plain blocking sockets. The constructor binds and
 * listens, `Accept` takes one client at a time, and the reads and sends work on that client until
 * `HangUp` or `Reset`. Receive timeouts on both sockets turn a wait that lasts too long into an
 * exception.
 */
#include "tests/support/loopback_peer.h"

#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <system_error>
#include <utility>

#include "tests/support/mailbox.h"

namespace velkor {
namespace {

// Zero passes through, because `Read` needs it to see that the client has closed.
ssize_t Checked(ssize_t result) {
  if (result < 0) throw std::system_error(errno, std::system_category(), "loopback peer");
  return result;
}

template <typename Value>
void SetOption(int socket, int level, int option, Value value) {
  Checked(setsockopt(socket, level, option, &value, sizeof value));
}

// Leaves -1 behind, so closing twice does nothing and the destructor can run after `HangUp` or
// `Refuse`.
void CloseSocket(int& socket) {
  if (socket >= 0) close(std::exchange(socket, -1));
}

}  // namespace

LoopbackPeer::LoopbackPeer(const std::string& address) {
  const addrinfo hints{.ai_flags = AI_NUMERICHOST, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  Checked(getaddrinfo(address.c_str(), "0", &hints, &found));
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> local(found, freeaddrinfo);

  listener = Checked(socket(local->ai_family, SOCK_STREAM, 0));
  SetOption(listener, SOL_SOCKET, SO_RCVTIMEO, timeval{.tv_sec = kPatience.count()});
  Checked(bind(listener, local->ai_addr, local->ai_addrlen));
  Checked(listen(listener, SOMAXCONN));
  // Port "0" let the system choose, so the real number is known only after the bind.
  Checked(getsockname(listener, local->ai_addr, &local->ai_addrlen));
  // The port lies at the same place in both families' addresses.
  port = ntohs(reinterpret_cast<const sockaddr_in*>(local->ai_addr)->sin_port);
}

LoopbackPeer::~LoopbackPeer() {
  HangUp();
  Refuse();
}

void LoopbackPeer::Accept() {
  HangUp();
  client = Checked(accept(listener, nullptr, nullptr));
  SetOption(client, SOL_SOCKET, SO_RCVTIMEO, timeval{.tv_sec = kPatience.count()});
  SetOption(client, IPPROTO_TCP, TCP_NODELAY, 1);
}

void LoopbackPeer::Refuse() {
  CloseSocket(listener);
}

void LoopbackPeer::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    // `send` may take just a part, so the loop goes on with the rest. MSG_NOSIGNAL makes a broken
    // connection an exception instead of a signal that ends the process.
    bytes.remove_prefix(Checked(send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL)));
  }
}

std::string LoopbackPeer::Read(size_t count) {
  std::string bytes(count, '\0');
  size_t filled = 0;
  while (filled < count) {
    const ssize_t size = Checked(recv(client, bytes.data() + filled, count - filled, 0));
    if (size == 0) break;
    filled += size;
  }
  return bytes.substr(0, filled);
}

std::string LoopbackPeer::ReadThrough(std::string_view end) {
  std::string bytes;
  while (!bytes.ends_with(end)) {
    // One byte at a time, so that nothing after `end` is consumed and the next read finds it.
    const std::string next = Read(1);
    if (next.empty()) break;
    bytes += next;
  }
  return bytes;
}

void LoopbackPeer::HangUp() {
  CloseSocket(client);
}

void LoopbackPeer::Reset() {
  // With a linger time of zero, closing drops the connection with a reset instead of the usual
  // orderly end.
  SetOption(client, SOL_SOCKET, SO_LINGER, linger{.l_onoff = 1, .l_linger = 0});
  HangUp();
}

}  // namespace velkor
