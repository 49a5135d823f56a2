/*
 * Keeps named texts in one map, read from a JSON file when the Settings object is made and written
 * back after a change. The static methods reach that object through World, and numbers are stored
 * as text.
 */
#include "platform/assets/settings.h"

#include "platform/core/file.h"
#include "platform/core/json_records.h"
#include "platform/core/text.h"
#include "platform/scene/device.h"
#include "platform/scene/world.h"

namespace velkor {

Settings::Settings() {
  const std::string& folder = World::Get<Device>().dataFolder;
  // The path stays empty, which makes Save write nothing.
  if (folder.empty()) return;
  path = folder + "/settings.json";
  try {
    // If parsing throws, nothing has been assigned and the map stays empty; the next Save
    // overwrites the damaged file.
    if (const auto text = ReadFile(path)) values = FromJson<decltype(values)>(*text, path);
  } catch (const std::exception& problem) {
    Log::Warning("the stored settings are damaged, so the defaults apply: {}", problem.what());
  }
}

bool Settings::Has(const std::string& key) {
  return World::Get<Settings>().values.contains(key);
}

std::string Settings::GetText(const std::string& key, const std::string& fallback) {
  // Has comes first because the index operator would add a missing key.
  return Has(key) ? World::Get<Settings>().values[key] : fallback;
}

int Settings::GetInt(const std::string& key, int fallback) {
  return ParseInt(GetText(key)).value_or(fallback);
}

void Settings::SetText(const std::string& key, const std::string& value) {
  // The file holds JSON text, which would change such bytes; refused, the setting keeps its value.
  if (!IsUtf8(key) || !IsUtf8(value)) {
    Log::Error("the setting {} is not stored: its {} is not UTF-8", QuoteJson(key),
               IsUtf8(key) ? "text" : "name");
    return;
  }
  // Has is needed too: GetText answers a missing key with its default, and a new text equal to
  // that would never be stored.
  if (Has(key) && GetText(key) == value) return;
  World::Get<Settings>().values[key] = value;
  World::Get<Settings>().Save();
}

void Settings::SetInt(const std::string& key, int value) {
  SetText(key, std::to_string(value));
}

void Settings::Remove(const std::string& key) {
  if (World::Get<Settings>().values.erase(key) > 0) World::Get<Settings>().Save();
}

void Settings::Save() const {
  try {
    if (!path.empty()) WriteFile(path, ToJson(values));
  } catch (const std::exception& problem) {
    Log::Error("{}", problem.what());
  }
}

}  // namespace velkor
