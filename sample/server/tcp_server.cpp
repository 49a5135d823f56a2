/*
 * Drives a TcpService with one asio event loop on one thread. Accepting, reading and writing are
 * chains in which each handler starts the next operation. Received bytes go through Serve to the
 * service, and its answers go through Send into the queues of the clients they name. Once the
 * thread runs, only handlers touch the service and the clients, so neither needs a lock.
 */
#include "sample/server/tcp_server.h"

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <deque>
#include <map>
#include <thread>

#include "platform/core/log.h"

namespace velkor {

using asio::ip::tcp;

class TcpServer::Loop {
 public:
  // The acceptor binds on the caller's thread, so a taken port throws out of the constructor. The
  // port is read back from the acceptor because a wanted port of 0 lets the system choose.
  Loop(std::unique_ptr<TcpService> service, int wantedPort)
      : service(std::move(service)),
        acceptor(events,
                 {asio::ip::make_address(kLoopbackAddress), static_cast<uint16_t>(wantedPort)}),
        port(acceptor.local_endpoint().port()) {
    // Queued before the thread starts, since run returns at once when there is nothing to wait
    // for.
    Accept();
    thread = std::thread([this] { events.run(); });
  }

  ~Loop() {
    // Pending operations are abandoned, not finished. The join must come before the members are
    // destroyed, because a running handler still uses them.
    events.stop();
    thread.join();
  }

  int Port() const { return port; }

 private:
  static constexpr size_t kReadSize = 16 * 1024;

  struct Client {
    int number;
    tcp::socket socket;
    std::array<char, kReadSize> received;
    std::deque<std::string> unsent;  ///< The first is being written.
  };
  using SharedClient = std::shared_ptr<Client>;

  void Accept() {
    acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
      if (!error) {
        socket.set_option(tcp::no_delay(true), error);
        const int number = ++clientCount;
        Read(clients[number] = std::make_shared<Client>(Client{number, std::move(socket)}));
      }
      Accept();
    });
  }

  void Read(const SharedClient& client) {
    // The captured pointer keeps the buffer alive while the read is pending. The next read starts
    // only after the bytes are served, as it fills the same buffer.
    client->socket.async_read_some(asio::buffer(client->received),
                                   [this, client](asio::error_code error, size_t size) {
                                     if (!error && Serve(*client, size)) return Read(client);
                                     // Erased before the service is told, so Send skips any answer
                                     // addressed to this client.
                                     clients.erase(client->number);
                                     Send(service->OnDisconnected(client->number));
                                   });
  }

  bool Serve(const Client& client, size_t size) {
    try {
      Send(service->OnReceived(client.number, {client.received.data(), size}));
      return true;
    } catch (const std::exception& error) {
      Log::Warning("stand-in: dropping client {}: {}", client.number, error.what());
      return false;
    }
  }

  void Send(TcpService::Messages messages) {
    for (auto& [number, bytes] : messages) {
      const auto found = clients.find(number);
      if (found == clients.end()) continue;
      const SharedClient& client = found->second;
      client->unsent.push_back(std::move(bytes));
      // A size of 1 means the queue was empty and no write is under way. Otherwise the handler in
      // Write goes on to this message, so two writes never mix on one socket.
      if (client->unsent.size() == 1) Write(client);
    }
  }

  void Write(const SharedClient& client) {
    // The buffer only refers to the string, which must therefore stay in the queue until the
    // handler pops it. A deque keeps its first element in place while more are pushed behind it.
    asio::async_write(client->socket, asio::buffer(client->unsent.front()),
                      [this, client](asio::error_code error, size_t) {
                        client->unsent.pop_front();
                        if (!error && !client->unsent.empty()) Write(client);
                      });
  }

  std::unique_ptr<TcpService> service;
  asio::io_context events;
  tcp::acceptor acceptor;
  const int port;
  std::map<int, SharedClient> clients;
  int clientCount = 0;
  std::thread thread;
};

TcpServer::TcpServer(std::unique_ptr<TcpService> service, int port)
    : loop(std::make_unique<Loop>(std::move(service), port)) {}

TcpServer::~TcpServer() = default;

int TcpServer::Port() const {
  return loop->Port();
}

}  // namespace velkor
