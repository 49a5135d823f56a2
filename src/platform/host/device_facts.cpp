#include "platform/host/device_facts.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <map>
#include <memory>

#include "platform/core/file.h"
#include "platform/core/text.h"
#include "platform/scene/device.h"

namespace velkor {
namespace {

const std::map<std::string_view, const char*> kLanguages = {
    {"ar", "Arabic"},     {"de", "German"},     {"en", "English"}, {"es", "Spanish"},
    {"fr", "French"},     {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},
    {"ko", "Korean"},     {"nl", "Dutch"},      {"pl", "Polish"},  {"pt", "Portuguese"},
    {"ru", "Russian"},    {"sv", "Swedish"},    {"th", "Thai"},    {"tr", "Turkish"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

const std::map<std::string_view, const char*> kChineseScripts = {
    {"CN", "Simplified"},  {"SG", "Simplified"},  {"HK", "Traditional"},
    {"MO", "Traditional"}, {"TW", "Traditional"},
};

std::string ReadLineOr(const std::string& path, const std::string& fallback) {
  const std::string line(Trim(ReadFile(path).value_or("")));
  return line.empty() ? fallback : line;
}

}  // namespace

void ReadDeviceFacts(Device& device) {
  utsname system{};
  uname(&system);
  // The machine's own id is private to it, so servers get a digest that no other program shares.
  device.id = Md5Hex("velkor:" + ReadLineOr("/etc/machine-id", system.nodename));
  device.model = ReadLineOr("/sys/class/dmi/id/product_name",
                            std::string(system.sysname) + ' ' + system.machine);

  const std::unique_ptr<SDL_Locale, void (*)(void*)> locale(SDL_GetPreferredLocales(), SDL_free);
  if (locale && locale->language && std::string_view(locale->language) != "C") {
    device.language = LanguageName(locale->language, locale->country ? locale->country : "");
  }
}

std::string LanguageName(std::string_view language, std::string_view country) {
  if (!kLanguages.contains(language)) return "Unknown";
  const std::string name = kLanguages.at(language);
  const bool namesScript = language == "zh" && kChineseScripts.contains(country);
  return namesScript ? name + kChineseScripts.at(country) : name;
}

}  // namespace velkor
