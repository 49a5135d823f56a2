/*
 * Offers scripts three ways to the network: the game-server connection that the app root owns, the
 * separate PvP socket behind `SocketHelper`, and HTTP posts. `SocketConnet` must come before
 * `SendMessage`, which otherwise does nothing. HTTP answers arrive through callbacks, after the
 * call that asked for them has returned.
 */
#include "frame/boot/app_boot.h"
#include "frame/boot/game_config.h"
#include "frame/lua_tools/lua_tools.h"
#include "net/game_tcp_client.h"
#include "net/http_component.h"
#include "net/server_http_call.h"
#include "net/socket_helper.h"
#include "platform/core/type_builder.h"

namespace velkor {

void LuaTools::DescribeNetwork(TypeBuilder<LuaTools>& type) {
  type.Method<&LuaTools::SocketConnet>("SocketConnet", Scripted)
      .Method<&LuaTools::SendMessage>("SendMessage", Scripted)
      .Method<&LuaTools::PvpConnectSocket>("PvpConnectSocket", Scripted)
      .Method<&LuaTools::PvpSendMessage>("PvpSendMessage", Scripted)
      .Method<&LuaTools::PvpCloseSocket>("PvpCloseSocket", Scripted)
      .Method<&LuaTools::HttpServer>("HttpServer", Scripted,
                                     {"path", "data", "timeout", "callback"})
      .Method<&LuaTools::Http>("Http", Scripted, {"url", "data", "timeout", "callback"})
      .Method<&LuaTools::Http2>("Http2", Scripted, {"url", "dic", "callback", "self"});
}

void LuaTools::SocketConnet(const std::string& ip, int port) {
  // A reference to the app root's own pointer, so the assignment below replaces the connection for
  // the whole app.
  auto& connection = AppBoot::instance->tcpClient;
  // Closed explicitly because the new client is constructed before the assignment destroys the old
  // one; without this both would be open for a moment.
  if (connection) connection->Close();
  connection = std::make_unique<GameTcpClient>(ip, port);
}

void LuaTools::SendMessage(const std::string& v) {
  if (const auto& connection = AppBoot::instance->tcpClient) connection->Send(v);
}

void LuaTools::PvpConnectSocket(const std::string& host, int port) {
  SocketHelper::instance->ConnectSocket(host, port);
}

void LuaTools::PvpSendMessage(const std::string& msg) {
  SocketHelper::instance->SendMsg(msg);
}

void LuaTools::PvpCloseSocket() {
  SocketHelper::instance->OutGame();
}

void LuaTools::HttpServer(const std::string& path, const std::string& data, int timeout,
                          HttpCallback callback) {
  // The slash after the host is added here, so `path` starts without one, as in "user/login".
  Http("https://" + GameConfig::ServerIP() + "/" + path, data, timeout, std::move(callback));
}

void LuaTools::Http(const std::string& url, const std::string& data, int timeout,
                    HttpCallback callback) {
  ServerHttpCall::Post(url, data, timeout, std::move(callback));
}

void LuaTools::Http2(const std::string& url, ScriptValue dic, std::optional<ScriptValue> callback,
                     std::optional<ScriptValue> self) {
  WebForm form;
  for (const auto& [key, value] : dic.PairsAsText()) {
    Log::Info("{}", key);  // The value may be a password.
    form.AddField(key, value);
  }
  // Both values are captured by copy, since the answer comes when this function's parameters are
  // gone.
  HttpComponent::WWW(url, std::move(form), [callback, self](const std::string& text) {
    if (!callback) return;
    // `self` goes first, as a Lua method declared with a colon expects; a plain function gets the
    // text as its first argument.
    if (self) {
      callback->Call(*self, text);
    } else {
      callback->Call(text);
    }
  });
}

}  // namespace velkor
