#include "tests/support/frame_fixture.h"

#include "frame/frame_types.h"
#include "frame/load/load_tools.h"
#include "platform/assets/archive.h"
#include "platform/assets/bundle_manifest.h"
#include "platform/core/json_records.h"
#include "platform/core/text.h"
#include "platform/core/type_builder.h"

namespace velkor {
namespace {

std::string ManifestName(const std::string& bundle) {
  return ToLower(bundle) + "_5eed";
}

void WriteBundle(const std::string& file, const std::map<std::string, std::string>& files) {
  WriteFile(LoadTools::assetBundlePath() + '/' + file, Archive::Pack(ToLower(file), files));
}

}  // namespace

FrameTest::FrameTest() {
  RegisterFrameTypes(types);
  boot = Spawn(R"({"AppBoot": {"yarlLoader": "."}, "YarlLoader": {}})")->GetComponent<AppBoot>();
  boot->Owner().KeepAcrossScenes();
  Step();
}

void FrameTest::Install(const std::string& name, const Files& files,
                        const std::vector<std::string>& dependencies) {
  WriteBundle(ToLower(name), files);
  std::vector<std::string>& needs = needsOfBundles[ManifestName(name)];
  for (const std::string& dependency : dependencies) {
    needs.push_back(ManifestName(dependency));
  }
  const std::string manifest = fmt::format(R"({{"bundles": {}}})", ToJson(needsOfBundles));
  WriteBundle(BundleManifest::kBundleFile,
              {{std::string(BundleManifest::kAssetName) + ".manifest", manifest}});
  LoadTools::Init();
}

}  // namespace velkor
