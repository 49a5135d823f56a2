#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velkor {

/// The app around the game, which handles accounts, payments and the like. On a phone that is the
/// Android activity. The game calls its methods by name, and it answers with named messages.
class Activity {
 public:
  using Argument = std::variant<std::monostate, bool, std::string>;

  struct Message {
    std::string name;
    std::string text;
  };

  /// The installed activity, or else a `DesktopActivity`.
  static Activity& Current();
  static void Install(std::unique_ptr<Activity> activity);

  virtual ~Activity() = default;

  virtual void Call(std::string_view method, const Argument& argument = {}) = 0;

  /// Calls a method of one of the app's helper classes with the activity and a text.
  virtual void CallHelper(std::string_view helper, std::string_view method,
                          const std::string& text) = 0;

  /// Shows a short notice over the game.
  virtual void ShowToast(const std::string& text) = 0;

  /// The answers that have arrived since the last asking; never one to a call of this frame.
  virtual std::vector<Message> TakeMessages() = 0;
};

}  // namespace velkor
