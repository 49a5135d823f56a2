#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sample/server/loopback.h"

namespace velkor {

/// What a `TcpServer` says to its clients, free of sockets. Clients are numbered from 1, and a
/// number is never used again.
class TcpService {
 public:
  struct Message {
    int client;
    std::string bytes;
  };
  using Messages = std::vector<Message>;

  virtual ~TcpService() = default;

  /// Throwing disconnects the client.
  virtual Messages OnReceived(int client, std::string_view bytes) = 0;
  virtual Messages OnDisconnected(int /*client*/) { return {}; }
};

/// Runs a `TcpService` on a loopback port, on one thread of its own.
class TcpServer {
 public:
  /// Serves from here on; throws if the port is taken.
  explicit TcpServer(std::unique_ptr<TcpService> service, int port = kAnyPort);
  ~TcpServer();

  int Port() const;

 private:
  class Loop;

  std::unique_ptr<Loop> loop;
};

}  // namespace velkor
