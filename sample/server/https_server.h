#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "sample/server/loopback.h"

namespace httplib {
class SSLServer;
}

namespace velkor {

/// An HTTPS server for "localhost", with a certificate of its own.
class HttpsServer {
 public:
  struct Request {
    std::string method;
    std::string target;  ///< Path and query as they were sent.
    std::string path;    ///< Unescaped, without the query.
    std::string contentType;
    std::string body;
    std::map<std::string, std::string> form;  ///< The body's fields, unescaped.
  };

  struct Reply {
    int status = 200;
    std::string body;
    std::string location;  ///< Where a redirect leads.
  };

  /// Called on the server's threads, several at once.
  using Handler = std::function<Reply(const Request&)>;

  /// Serves from here on; throws if the port is taken.
  explicit HttpsServer(Handler handler, int port = kAnyPort);
  ~HttpsServer();

  int Port() const { return port; }

  /// "localhost:" and the port.
  std::string HostAndPort() const;
  std::string Url(const std::string& path) const { return "https://" + HostAndPort() + path; }

  /// What a client must trust to accept this server.
  const std::string& AuthorityPem() const { return authorityPem; }

 private:
  void Route(Handler handler);

  std::unique_ptr<httplib::SSLServer> server;
  std::string authorityPem;
  int port;
  std::thread listener;
};

}  // namespace velkor
