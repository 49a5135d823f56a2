#pragma once

#include <optional>
#include <string>

namespace velkor {

/// The "name,number" pair in which content writes tags and a summon's skills.
struct NamedNumber {
  /// Empty when the number is missing or not an integer. Further parts are ignored.
  static std::optional<NamedNumber> Parse(const std::string& text);

  std::string name;
  int number = 0;
};

}  // namespace velkor
