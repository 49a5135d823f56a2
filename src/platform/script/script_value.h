#pragma once

#include <memory>
#include <string>

#include "platform/core/value_type_of.h"

namespace velkor {

/// A Lua value held by C++, usually a table or a function; nil by default. It turns nil when its
/// state closes. For a plain callback, take a std::function instead: Lua functions convert to one.
class ScriptValue {
 public:
  static constexpr const char* kOpaqueName = "any";

  explicit operator bool() const;
  bool IsTable() const;
  bool IsFunction() const;

  /// A table's entry. Nil has no entries; a value that Lua cannot index throws.
  ScriptValue operator[](const std::string& key) const;

  /// A table's keys and values, as `tostring` gives them, in Lua's order. Throws for anything else.
  std::vector<std::pair<std::string, std::string>> PairsAsText() const;

  /// Calls the function. A Lua error, or a value that is no function, throws; once the state has
  /// closed it does nothing.
  template <class Result = void, class... Args>
  Result Call(Args&&... args) const {
    return CallAs<Result>(AsCallable(), args...);
  }
  void Invoke(std::span<const ValueView> arguments, ValueView result) const;

  /// Converts it as an argument of that type would be, or throws.
  template <class T>
  T As() const {
    T value{};
    ConvertTo(ViewOf(value));
    return value;
  }

 private:
  friend class Binding;
  struct Held;

  Callable AsCallable() const;
  void ConvertTo(ValueView target) const;

  std::shared_ptr<const Held> held;
};

}  // namespace velkor
