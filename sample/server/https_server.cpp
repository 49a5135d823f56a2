/*
 * Serves HTTPS on the loopback address from a thread of its own and passes every GET and POST to
 * one handler. The constructor makes a certificate, sets the routes, binds the port and returns
 * only once the server is running, so callers can connect at once. The library answers connections
 * from a pool of threads, so the handler must cope with overlapping calls.
 */
#include "sample/server/https_server.h"

#include <httplib.h>

#include "platform/core/error.h"
#include "sample/server/certificate.h"

namespace velkor {
namespace {

constexpr char kHostName[] = "localhost";

HttpsServer::Request ToRequest(const httplib::Request& request, std::string body) {
  httplib::Params fields;
  // Parsed whatever the content type says, and before the body is moved into the result below.
  httplib::detail::parse_query_text(body, fields);
  return {.method = request.method,
          .target = request.target,
          .path = request.path,
          .contentType = request.get_header_value("Content-Type"),
          .body = std::move(body),
          .form = {fields.begin(), fields.end()}};
}

void Answer(const HttpsServer::Reply& reply, httplib::Response& response) {
  response.status = reply.status;
  response.set_content(reply.body, "application/octet-stream");
  if (!reply.location.empty()) response.set_header("Location", reply.location);
}

/// The library's default would let a second server share the port unnoticed.
void ReuseAddressOnly(socket_t socket) {
  const int on = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

HttpsServer::HttpsServer(Handler handler, int wantedPort) : port(wantedPort) {
  const auto identity = ServerCertificate::Make(kHostName);
  authorityPem = identity.authorityPem;
  // The library's TLS context takes its own references to the certificate and key, so the local
  // identity may go.
  server = std::make_unique<httplib::SSLServer>(identity.certificate.get(), identity.key.get());
  server->set_socket_options(ReuseAddressOnly);
  // Closes every connection after one request.
  server->set_keep_alive_max_count(1);
  server->set_tcp_nodelay(true);
  Route(std::move(handler));

  // Both ways of binding leave a negative port on failure, so one check serves them. The message
  // needs the wanted port because the other has been overwritten.
  if (port == kAnyPort) {
    port = server->bind_to_any_port(kLoopbackAddress);
  } else if (!server->bind_to_port(kLoopbackAddress, port)) {
    port = -1;
  }
  if (port < 0) throw Error("cannot listen on port {}", wantedPort);

  listener = std::thread([this] { server->listen_after_bind(); });
  // A server that is not running yet would ignore being stopped.
  while (!server->is_running()) {
    std::this_thread::yield();
  }
}

HttpsServer::~HttpsServer() {
  server->stop();
  // The thread uses the server, so it has to end before the members are destroyed.
  listener.join();
}

std::string HttpsServer::HostAndPort() const {
  return kHostName + (":" + std::to_string(port));
}

void HttpsServer::Route(Handler handler) {
  server->Get(".*", [handler](const httplib::Request& request, httplib::Response& response) {
    Answer(handler(ToRequest(request, {})), response);
  });
  // Reading the body here avoids the library's limit on forms, which a stack trace can pass.
  server->Post(".*", [handler](const httplib::Request& request, httplib::Response& response,
                               const httplib::ContentReader& read) {
    std::string body;
    read([&](const char* bytes, size_t size) {
      body.append(bytes, size);
      // True asks for the next piece; false would break off the reading.
      return true;
    });
    Answer(handler(ToRequest(request, std::move(body))), response);
  });
}

}  // namespace velkor
