#pragma once

#include <string>
#include <string_view>

namespace velkor {

/// The "key=value" lines that the build compiled in (cmake/build_info.cmake), as
/// `World::Get<BuildInfoText>()`.
struct BuildInfoText {
  BuildInfoText();

  /// For tests and tools. It must come before `GameConfig::Init`, which follows the logo.
  void Override(std::string_view key, std::string_view value);

  std::string text;
};

}  // namespace velkor
