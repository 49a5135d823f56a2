/*
 * Keeps the build settings in one ConfigValues object held by World, and gives the rest of the
 * program static access to it. Init cuts the BuildInfoText into lines and passes each key and
 * value to SetData, which finds the target field through kBuildKeys. The getters read that same
 * object at each call, so before Init they answer with the defaults. The device's identity comes
 * from Device instead.
 */
#include "frame/boot/game_config.h"

#include "frame/boot/build_info_text.h"
#include "platform/core/text.h"
#include "platform/core/type_builder.h"
#include "platform/scene/device.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

struct ConfigValues {
  std::string assetVersion = "0";
  std::string serverIP = "localhost:8080";
  std::string assetIP = "https://localhost/android";
  std::string channel = "velkor";
  std::string languages = "cn,tw";
  std::string revision = "1.3";
  std::string svnRevision = "0";
  std::string sdkType = "false";
};

// Pairs a key of the build text with the field that it fills. Keys match by exact letter case:
// "Revision" is taken, "revision" is ignored. assetVersion has no entry, so the build text cannot
// change it.
constexpr std::pair<std::string_view, std::string ConfigValues::*> kBuildKeys[] = {
    {"channel", &ConfigValues::channel},         {"serverIP", &ConfigValues::serverIP},
    {"assetIP", &ConfigValues::assetIP},         {"languages", &ConfigValues::languages},
    {"Revision", &ConfigValues::revision},       {"sdkType", &ConfigValues::sdkType},
    {"SvnRevision", &ConfigValues::svnRevision},
};

ConfigValues& Values() {
  return World::Get<ConfigValues>();
}

}  // namespace

void GameConfig::Describe(TypeBuilder<GameConfig>& type) {
  type.Property<&Assetversion, &SetAssetversion>("Assetversion", Scripted)
      .Property<&Revision, &SetRevision>("Revision", Scripted)
      .Property<&SvnRevision, &SetSvnRevision>("SvnRevision", Scripted)
      .Property<&Version>("Version", Scripted)
      .Property<&ServerIP>("ServerIP", Scripted)
      .Property<&AssetIP>("AssetIP", Scripted)
      .Property<&Channel>("Channel", Scripted)
      .Property<&Languages>("Languages", Scripted)
      .Property<&OS>("OS", Scripted)
      .Property<&DeviceID>("DeviceID", Scripted)
      .Property<&DeviceModel>("DeviceModel", Scripted)
      .Property<&LanguageDefault>("LanguageDefault", Scripted)
      .Property<&LanguageCount>("LanguageCount", Scripted)
      .Property<&SdkType>("SdkType", Scripted);
}

void GameConfig::Init() {
  for (const std::string& line : Split(World::Get<BuildInfoText>().text, '\n')) {
    const std::vector<std::string> parts = Split(line, '=');
    // A line without "=" yields fewer than two parts and is passed over, so blank lines leave the
    // defaults alone.
    if (parts.size() >= 2) SetData(parts[0], parts[1]);
  }
}

void GameConfig::SetData(std::string_view key, std::string_view value) {
  // A value that is nothing but a line ending counts as empty: in a text with "\r\n" endings,
  // "assetIP=" arrives here as "\r" and is stored as "". A longer value keeps its ending.
  if (value == "\n" || value == "\r") value = "";
  for (const auto& [name, field] : kBuildKeys) {
    if (key == name) Values().*field = value;
  }
}

std::string GameConfig::ServerIP() {
  return Values().serverIP;
}
std::string GameConfig::AssetIP() {
  return Values().assetIP;
}
std::string GameConfig::Channel() {
  return Values().channel;
}
bool GameConfig::SdkType() {
  // SetData stores values untrimmed and as typed, hence the trimming and lower-casing: " True"
  // counts as true, while "1" or an empty value is false.
  return ToLower(Trim(Values().sdkType)) == "true";
}

std::string GameConfig::Languages() {
  return Values().languages;
}
std::string GameConfig::LanguageDefault() {
  // The default "cn,tw" gives "cn" here and 2 in LanguageCount.
  return Split(Languages(), ',').front();
}
int GameConfig::LanguageCount() {
  return static_cast<int>(Split(Languages(), ',').size());
}

std::string GameConfig::Revision() {
  return Values().revision;
}
void GameConfig::SetRevision(const std::string& revision) {
  Values().revision = revision;
}
std::string GameConfig::SvnRevision() {
  return Values().svnRevision;
}
void GameConfig::SetSvnRevision(const std::string& revision) {
  Values().svnRevision = revision;
}
std::string GameConfig::Assetversion() {
  return Values().assetVersion;
}
void GameConfig::SetAssetversion(const std::string& version) {
  Values().assetVersion = version;
}

std::string GameConfig::DeviceID() {
  return World::Get<Device>().id;
}
std::string GameConfig::DeviceModel() {
  return World::Get<Device>().model;
}

}  // namespace velkor
