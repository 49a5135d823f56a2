// The resource server's version list, and the build information that names the servers. A long
// list can be written short, as `Unfold` reads it.

#include <algorithm>

#include "frame/boot/build_info_text.h"
#include "frame/boot/game_config.h"
#include "frame/update/asset_list.h"
#include "platform/core/error.h"
#include "tests/fuzz/fuzz_support.h"

using namespace velkor;
using namespace velkor::fuzz;

namespace {

void ReadVersionList(std::string_view text) {
  AssetList list;
  try {
    list = AssetList::Parse(text);
  } catch (const Error&) {
    return;
  }
  Expect(text.size() <= AssetList::kMaxBytes, "a list past the byte cap is refused");
  Expect(static_cast<size_t>(std::ranges::count(text, '\n')) < AssetList::kMaxLines,
         "a list past the line cap is refused");
  // The local list is written from a server's, and must read back as the same bundles.
  const std::string local = list.ToText();
  const AssetList again = AssetList::Parse(local);
  Expect(again.ToText() == local, "the local list reads back as written");
  Expect(again.stamp == list.stamp && again.Version() == list.Version(), "the same version");
  for (const auto& [name, bundle] : list.bundles) {
    Expect(again.Holds(bundle), "the local list holds every bundle");
    (void)bundle.Accepts(name);
  }
}

/// The build information is compiled in, and so never large.
constexpr size_t kLargestBuildInformation = 64 * 1024;

void ReadBuildInformation(std::string_view text) {
  if (text.size() > kLargestBuildInformation) return;
  World world;
  World::Get<BuildInfoText>().text = std::string(text);
  GameConfig::Init();
  for (const auto& value : {GameConfig::ServerIP(), GameConfig::AssetIP(), GameConfig::Channel(),
                            GameConfig::Languages(), GameConfig::LanguageDefault(),
                            GameConfig::Revision(), GameConfig::SvnRevision()}) {
    (void)value;
  }
  Expect(GameConfig::LanguageCount() >= 1, "a language");
  (void)GameConfig::SdkType();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = Unfold(Expand(Text(data, size)));
  ReadVersionList(text);
  ReadBuildInformation(text);
  return 0;
}
