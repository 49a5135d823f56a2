/*
 * Joins an echo server, a room relay and an HTTPS site into one set of loopback servers. The
 * site's handler sends POST requests to AnswerPost and all others to AnswerGet; through it clients
 * learn the ports of the other two servers and fetch resource files. Both answer methods run on
 * several threads at once, which works without a lock because they only read members that stay
 * fixed after construction.
 */
#include "sample/server/standin.h"

#include <fmt/format.h>

#include "platform/core/file.h"
#include "platform/core/log.h"
#include "sample/server/room_relay.h"

namespace velkor {
namespace {

constexpr char kResourcePath[] = "/android";
constexpr int kNotFound = 404;

/// Whatever arrives goes back, so every frame returns as it was sent.
class FrameEcho : public TcpService {
 public:
  Messages OnReceived(int client, std::string_view bytes) override {
    return {{client, std::string(bytes)}};
  }
};

std::string DataField(const HttpsServer::Request& request) {
  const auto found = request.form.find("data");
  return found == request.form.end() ? "" : found->second;
}

std::string ListFields(const HttpsServer::Request& request) {
  std::string lines;
  for (const auto& [name, value] : request.form) {
    lines += fmt::format("{}={}\n", name, value);
  }
  return lines;
}

}  // namespace

// Members are built in the order the class declares them, so both TCP ports are known before the
// site can take a request. Only the folder is moved out of the options; the port is still intact
// when the site reads it.
Standin::Standin(Options options)
    : resourceFolder(std::move(options.resourceFolder)),
      game(std::make_unique<FrameEcho>()),
      room(std::make_unique<RoomRelay>()),
      site(
          [this](const HttpsServer::Request& request) {
            return request.method == "POST" ? AnswerPost(request) : AnswerGet(request);
          },
          options.httpsPort) {}

std::string Standin::AssetIP() const {
  return site.Url(kResourcePath);
}

HttpsServer::Reply Standin::AnswerPost(const HttpsServer::Request& request) const {
  if (request.path == "/servers") {
    return {.body = fmt::format("{}|{}|{}", kLoopbackAddress, GamePort(), RoomPort())};
  }
  if (request.path == "/echo") return {.body = DataField(request)};
  if (request.path == "/form") return {.body = ListFields(request)};
  if (request.path != "/log") return {.status = kNotFound};
  Log::Info("stand-in: exception report: {}", DataField(request));
  return {};
}

HttpsServer::Reply Standin::AnswerGet(const HttpsServer::Request& request) const {
  const std::string prefix = fmt::format("{}/", kResourcePath);
  if (resourceFolder.empty() || !request.path.starts_with(prefix)) return {.status = kNotFound};

  const std::string tagged = request.path.substr(prefix.size());
  // The tag starts at the last underscore: "a_b_7" gives "a_b". With no underscore rfind returns
  // npos and the whole name is kept, so a name that has an underscore of its own needs a tag.
  const std::string name = tagged.substr(0, tagged.rfind('_'));
  // The name comes from the request, so it is tested before it becomes part of a path. A refused
  // name ends in the same 404 as a file that yields no bytes.
  auto bytes = IsPlainFileName(name) ? ReadFile(resourceFolder + "/" + name) : std::nullopt;
  if (!bytes) return {.status = kNotFound};
  return {.body = std::move(*bytes)};
}

}  // namespace velkor
