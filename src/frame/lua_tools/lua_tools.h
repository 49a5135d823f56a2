#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/describe.h"
#include "platform/script/script_value.h"

namespace velkor {

/// What the scripts cannot do themselves. Each theme has a source file, which also describes its
/// operations. Everything here, the callbacks included, runs on the main loop.
class LuaTools {
 public:
  static void Describe(TypeBuilder<LuaTools>& type);

  // The app root's services: lua_tools_app.cpp.

  static void PlaySound(const std::string& name);
  static void PlayMusic(const std::string& name, bool loop);
  static bool GetEnableMusic();
  static void SetEnableMusic(bool v);
  static bool GetEnableEffect();
  static void SetEnableEffect(bool v);

  /// Makes `v` the language. If the bundle "Lang" has no text for it, it gets the default
  /// language's.
  static void InitLang(const std::string& v);
  /// The client's and the bundles', as "1.3:345".
  static std::string GetVersion();
  /// After `time` seconds of engine time.
  static void DelayCall(float time, std::function<void()> callback);

  // Network: lua_tools_network.cpp. See docs/network.md.

  /// Gets the body of a 200 answer, and nil for any other status below 400.
  using HttpCallback = std::function<void(std::optional<std::string> text)>;

  /// Opens the game-server connection, closing an earlier one.
  static void SocketConnet(const std::string& ip, int port);
  /// Dropped unless connected.
  static void SendMessage(const std::string& v);

  static void PvpConnectSocket(const std::string& host, int port);
  /// `msg` is the code, "|" and the value.
  static void PvpSendMessage(const std::string& msg);
  static void PvpCloseSocket();

  /// Posts `data` to a path of the game server. `timeout` is in milliseconds. A failure goes to
  /// `Net.Error` instead of the callback.
  static void HttpServer(const std::string& path, const std::string& data, int timeout,
                         HttpCallback callback);
  /// The same for any address.
  static void Http(const std::string& url, const std::string& data, int timeout,
                   HttpCallback callback);
  /// Queues a post of the table's pairs. On success `callback` gets `self`, if given, and the text.
  static void Http2(const std::string& url, ScriptValue dic, std::optional<ScriptValue> callback,
                    std::optional<ScriptValue> self);

 private:
  static void DescribeApp(TypeBuilder<LuaTools>& type);
  static void DescribeNetwork(TypeBuilder<LuaTools>& type);
};

void RegisterLuaToolsTypes(TypeRegistry& registry);

}  // namespace velkor
