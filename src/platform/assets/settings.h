#pragma once

#include <map>
#include <string>

#include "platform/core/describe.h"

namespace velkor {

/// The player's stored settings: a file in the data folder, rewritten whole at every change. With
/// no data folder they last for the run.
class Settings {
 public:
  static void Describe(TypeBuilder<Settings>& type);

  /// Reads the file. A damaged one gives the defaults and a warning.
  Settings();

  static bool Has(const std::string& key);
  static std::string GetText(const std::string& key, const std::string& fallback = "");
  static int GetInt(const std::string& key, int fallback = 0);
  /// A failure to store is logged; the value still holds for this run. A name or text that is not
  /// UTF-8 is refused with a log line, and the setting keeps what it had.
  static void SetText(const std::string& key, const std::string& value);
  static void SetInt(const std::string& key, int value);
  static void Remove(const std::string& key);

 private:
  void Save() const;

  std::string path;
  std::map<std::string, std::string> values;
};

}  // namespace velkor
