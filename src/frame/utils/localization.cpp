/*
 * Turns a language's text into a table and answers lookups from it. `Set` replaces code and table
 * together in the world's `CurrentLanguage`, from which the getters read. The stored setting is
 * only written here, not read back.
 */
#include "frame/utils/localization.h"

#include <unordered_map>

#include "platform/assets/settings.h"
#include "platform/core/text.h"
#include "platform/core/type_builder.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

using Texts = std::unordered_map<std::string, std::string>;

struct CurrentLanguage {
  std::string code;
  Texts texts;
};

Texts Parse(std::string_view txt) {
  Texts texts;
  // Points into the map, which is safe while it grows: an `unordered_map` does not move its
  // elements.
  std::string* value = nullptr;
  for (std::string line : Split(txt, '\n')) {
    if (line.find('=') == std::string::npos) {
      if (value) *value += '\n' + line;
      continue;
    }
    // Drops leading equals signs, so "=a=b" gives key "a" with text "b". A line of nothing else
    // ends up under the empty key, which is removed below.
    line.erase(0, line.find_first_not_of('='));
    const size_t equals = line.find('=');
    value = &texts[line.substr(0, equals)];
    *value = equals == std::string::npos ? "" : line.substr(equals + 1);
  }

  texts.erase("");
  for (auto& [key, text] : texts) {
    // Trimmed last, since blank lines between entries were appended as continuations. For an
    // all-blank text the search gives `npos`, and adding 1 wraps to 0, which clears it.
    text.erase(text.find_last_not_of(" \t\r\n\v\f") + 1);
  }
  return texts;
}

}  // namespace

void Localization::Describe(TypeBuilder<Localization>& type) {
  type.Method<&Set>("Set", Scripted)
      .Method<&Get>("Get", Scripted)
      .Method<&Format>("Format", Scripted)
      .Method<&GetLanguage>("GetLanguage", Scripted)
      .Property<&language>("language", Scripted);
}

void Localization::Set(const std::string& language, std::string_view txt) {
  World::Get<CurrentLanguage>() = {language, Parse(txt)};
  Settings::SetText(kSettingKey, language);
}

std::string Localization::Get(const std::string& key) {
  const Texts& texts = World::Get<CurrentLanguage>().texts;
  const auto found = texts.find(key);
  return found == texts.end() ? key : found->second;
}

std::string Localization::Format(const std::string& key, const std::vector<std::string>& args) {
  return FillPlaceholders(Get(key), args);
}

std::string Localization::GetLanguage() {
  return World::Get<CurrentLanguage>().code;
}

}  // namespace velkor
