/*
 * Resolves host names and runs a TCP connection whose completions come on one worker thread. The
 * stream and the worker share a context with the event loop and a recursive lock; each connect
 * makes a new connection object, which its pending operations keep alive. Connecting leads to a
 * first read, and each read starts the next until an error or the peer's close. Writes are tried
 * on the caller's thread, and only what the system refuses waits for the worker.
 */
#include "platform/io/tcp_stream.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <limits>
#include <mutex>
#include <system_error>

#include "platform/core/error.h"
#include "platform/core/log.h"

namespace velkor {
namespace {

using asio::ip::tcp;

constexpr timeval kSocketTimeout{.tv_sec = 5};

// Takes literal addresses only, so a host name has to go through `ResolveHost` first.
tcp::endpoint ParseEndpoint(const std::string& address, int port) {
  asio::error_code error;
  const asio::ip::address parsed = asio::ip::make_address(address, error);
  if (error) throw Error("\"{}\" is not an address", address);
  if (port < 0 || port > std::numeric_limits<uint16_t>::max()) {
    throw Error("{} is not a port", port);
  }
  return {parsed, static_cast<uint16_t>(port)};
}

/// A non-blocking socket with its connect under way. Asio's own connect would not tell a failure to
/// begin from a later one, and callers treat the two differently.
int BeginConnect(const tcp::endpoint& peer) {
  const int handle =
      socket(peer.protocol().family(), SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (handle < 0) throw Error("cannot create a socket: {}", std::system_category().message(errno));
  for (const int option : {SO_SNDTIMEO, SO_RCVTIMEO}) {
    setsockopt(handle, SOL_SOCKET, option, &kSocketTimeout, sizeof kSocketTimeout);
  }
  // `EINPROGRESS` is the usual answer from a non-blocking socket; the real result is fetched
  // later, in `FinishConnect`.
  if (connect(handle, peer.data(), peer.size()) == 0 || errno == EINPROGRESS) return handle;

  // Taken before `close`, which may overwrite `errno`.
  const std::string reason = std::system_category().message(errno);
  close(handle);
  throw Error("cannot connect: {}", reason);
}

}  // namespace

std::vector<std::string> ResolveHost(const std::string& host) {
  asio::io_context events;
  asio::error_code error;
  const auto entries = tcp::resolver(events).resolve(host, "0", tcp::resolver::flags(), error);
  if (error) throw Error("cannot resolve \"{}\": {}", host, error.message());

  std::vector<std::string> addresses;
  for (const auto& entry : entries) {
    std::string address = entry.endpoint().address().to_string();
    // A resolver may list an address more than once; the first is kept, in the resolver's order.
    if (std::ranges::count(addresses, address) == 0) addresses.push_back(std::move(address));
  }
  return addresses;
}

struct TcpStream::Context {
  /// Held for every use of a socket and for every handler; recursive, as handlers call back in.
  std::recursive_mutex mutex;
  asio::io_context events;
  // Without this, `run` would return, and the worker end, as soon as no operation was pending.
  asio::executor_work_guard<asio::io_context::executor_type> keepRunning{events.get_executor()};
};

/// One socket, kept alive by its pending operations.
class TcpStream::Connection : public std::enable_shared_from_this<Connection> {
  /// Makes a completion that runs `step` under the lock, unless the socket was closed meanwhile.
  template <typename Step>
  auto WhileOpen(Step step) {
    // `self` keeps the raw `this` inside `step` valid after the stream has dropped the connection.
    // The open check is made under the lock, so a `Close` on another thread either comes first and
    // the step is skipped, or waits until the step is over.
    return [self = shared_from_this(), step](auto... results) {
      const std::lock_guard lock(self->context.mutex);
      if (self->socket.is_open()) Guarded([&] { step(results...); });
    };
  }

 public:
  Connection(Context& context, Handlers handlers)
      : context(context), socket(context.events), handlers(std::move(handlers)) {}

  void Connect(const tcp::endpoint& peer) {
    socket.assign(peer.protocol(), BeginConnect(peer));
    // Makes `write_some` report `would_block` instead of waiting for room, which `Flush` relies
    // on.
    socket.non_blocking(true);
    // The socket turns writable once the attempt is settled, whether it worked or not.
    socket.async_wait(tcp::socket::wait_write, WhileOpen([this](auto) { FinishConnect(); }));
  }

  void Write(std::string_view bytes) {
    if (!connected) return;
    const bool wasIdle = unsent.empty();
    unsent += bytes;
    // If bytes were already waiting, a wait for room is pending and its `Flush` will take these
    // too.
    if (wasIdle) Flush();
  }

  void Close() {
    asio::error_code ignored;
    socket.close(ignored);
  }

 private:
  void FinishConnect() {
    int error = 0;
    socklen_t size = sizeof error;
    if (getsockopt(socket.native_handle(), SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
    if (error != 0) {
      Close();
      handlers.connectFailed("cannot connect: " + std::system_category().message(error));
      return;
    }
    connected = true;
    // Reading can start before `connected` is called: its completion needs this same worker
    // thread, so no bytes are reported ahead of that handler.
    Read();
    handlers.connected();
  }

  void Read() {
    socket.async_read_some(asio::buffer(received),
                           WhileOpen([this](auto error, size_t size) { FinishRead(error, size); }));
  }

  void FinishRead(const asio::error_code& error, size_t size) {
    // An end of file is let through and reported as a read of no bytes; then reading stops.
    if (error && error != asio::error::eof) {
      handlers.failed("cannot read: " + error.message());
      return;
    }
    handlers.received({received.data(), size});
    // The handler may have closed the socket. The next read starts only now, as it reuses the
    // buffer the handler was given.
    if (!error && socket.is_open()) Read();
  }

  /// Writes what the system takes at once, so that a message sent just before `Close` still leaves.
  void Flush() {
    asio::error_code error;
    // If 3000 bytes wait and the system takes 1000, `sentCount` becomes 1000, and the next call
    // goes on from there.
    while (!error && sentCount < unsent.size()) {
      sentCount += socket.write_some(asio::buffer(unsent) + sentCount, error);
    }
    if (error == asio::error::would_block) {
      socket.async_wait(tcp::socket::wait_write, WhileOpen([this](auto) { Flush(); }));
      return;
    }
    unsent.clear();
    sentCount = 0;
    if (!error) return;
    // Posted, not called, because this may be running inside a caller's `Write`, and handlers
    // belong on the worker thread.
    asio::post(context.events,
               WhileOpen([this, error] { handlers.failed("cannot write: " + error.message()); }));
  }

  Context& context;
  tcp::socket socket;
  Handlers handlers;
  bool connected = false;
  std::array<char, kReadSize> received;
  std::string unsent;
  size_t sentCount = 0;  ///< The bytes at the front of `unsent` that have gone out.
};

// The worker captures its own share of the context and not the stream, so it can finish after the
// stream is gone.
TcpStream::TcpStream()
    : context(std::make_shared<Context>()), worker([shared = context] { shared->events.run(); }) {}

TcpStream::~TcpStream() {
  Close();
  context->keepRunning.reset();
  // A handler that destroys the stream is running on the worker, and a thread cannot join itself.
  if (worker.get_id() == std::this_thread::get_id()) {
    worker.detach();
  } else {
    worker.join();
  }
}

void TcpStream::Connect(const std::string& address, int port, Handlers handlers) {
  const std::lock_guard lock(context->mutex);
  Close();
  auto attempt = std::make_shared<Connection>(*context, std::move(handlers));
  // If this throws, the earlier connection is already closed and `connection` stays empty.
  attempt->Connect(ParseEndpoint(address, port));
  connection = std::move(attempt);
}

void TcpStream::Write(std::string_view bytes) {
  const std::lock_guard lock(context->mutex);
  if (connection) connection->Write(bytes);
}

void TcpStream::Close() {
  const std::lock_guard lock(context->mutex);
  if (connection) connection->Close();
  connection.reset();
}

}  // namespace velkor
