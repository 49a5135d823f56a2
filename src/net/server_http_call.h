#pragma once

#include <functional>
#include <optional>
#include <string>

namespace velkor {

/// The call to the game server: a post with the single form field "data".
class ServerHttpCall {
 public:
  /// Gets the body of a 200 answer, and nothing for any other status below 400.
  using Callback = std::function<void(const std::optional<std::string>& text)>;

  /// `callback`, which may be empty, runs on the main loop. A transport failure is logged and goes
  /// to `NetListener::NetError` instead. `timeout` is in milliseconds. Throws if the address is
  /// neither http nor https.
  static void Post(const std::string& url, const std::string& data, int timeout, Callback callback);
};

}  // namespace velkor
