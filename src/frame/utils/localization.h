#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/describe.h"

namespace velkor {

/// The texts of the current language.
class Localization {
 public:
  static void Describe(TypeBuilder<Localization>& type);

  /// The stored setting that holds the code last given to `Set`.
  static constexpr char kSettingKey[] = "language";

  /// Replaces all texts. `txt` has a "key=value" line for each, and a line without "=" continues
  /// the value before it. Of two entries with one key the later holds.
  static void Set(const std::string& language, std::string_view txt);

  /// The key itself when it has no text.
  static std::string Get(const std::string& key);
  /// Fills in "{0}", "{1}", ...
  static std::string Format(const std::string& key, const std::vector<std::string>& args);

  /// Its code, such as "cn"; empty before the first `Set`.
  static std::string GetLanguage();
  static std::string language() { return GetLanguage(); }
};

}  // namespace velkor
