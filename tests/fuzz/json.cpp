// JSON as every reader of content parses it, records read from it, and the player's stored
// settings.
//
// The input is sections (see `Sections`). The first is JSON, walked whole and read as a record.
// "--- settings" is the settings file as the device holds it; each "--- set KEY" then stores its
// body under KEY, which a restart must read back byte for byte.

#include <map>

#include "platform/assets/settings.h"
#include "platform/core/error.h"
#include "platform/core/json.h"
#include "platform/core/json_records.h"
#include "platform/scene/device.h"
#include "tests/fuzz/fuzz_support.h"

using namespace velkor;
using namespace velkor::fuzz;

namespace {

using Record = std::map<std::string, std::string>;

void Walk(const Json& value) {
  if (value.IsArray()) {
    for (const Json& element : value.Elements())
      Walk(element);
  } else if (value.IsObject()) {
    for (const auto& [key, member] : value.Members())
      Walk(member);
  } else if (value.IsNumber()) {
    (void)value.AsNumber();
    (void)value.AsInteger();
  } else if (value.IsText()) {
    (void)value.AsText();
  }
}

void ReadJson(const std::string& text) {
  try {
    const Json json = Json::Parse(text, "fuzz.json");
    Walk(json);
    Walk(json.MergedOver(json));
  } catch (const Error&) {
  }
  Record record;
  try {
    record = FromJson<Record>(text, "fuzz.json");
  } catch (const Error&) {
    return;
  }
  const std::string written = ToJson(record);
  Expect(FromJson<Record>(written) == record, "a record reads back as written");
}

void StoreSettings(const std::vector<Section>& sections) {
  const TemporaryFolder data;
  std::map<std::string, std::string> live;
  {
    World world;
    World::Get<Device>().dataFolder = data.Path();
    for (const Section& section : sections) {
      if (section.head == "settings") WriteFile(data.Path() + "/settings.json", section.body);
    }
    for (const Section& section : sections) {
      if (!section.head.starts_with("set ")) continue;
      const std::string key = section.head.substr(4);
      Settings::SetText(key, section.body);
      live[key] = Settings::GetText(key);
    }
  }
  World restarted;
  World::Get<Device>().dataFolder = data.Path();
  for (const auto& [key, value] : live) {
    Expect(Settings::GetText(key) == value, "a stored setting reads back byte for byte");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<Section> sections = Sections(Expand(Text(data, size)));
  ReadJson(sections.front().body);
  StoreSettings(sections);
  return 0;
}
