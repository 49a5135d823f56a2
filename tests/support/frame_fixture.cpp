/*
 * Builds the app root that frame tests run on, and writes bundles to disk in the form that
 * `LoadTools` reads. `Install` gathers the dependencies of the bundles so far and rewrites the
 * manifest from them, while `StartLua` steps the world until the Lua host is ready and then runs
 * the test's script.
 */
#include "tests/support/frame_fixture.h"

#include "frame/frame_types.h"
#include "frame/load/load_tools.h"
#include "frame/lua/s_lua_moudule.h"
#include "platform/assets/archive.h"
#include "platform/assets/bundle_manifest.h"
#include "platform/audio/audio_source.h"
#include "platform/core/json_records.h"
#include "platform/core/text.h"
#include "platform/core/type_builder.h"
#include "platform/script/lua_state.h"

namespace velkor {
namespace {

constexpr char kAppRoot[] = R"({
  "AppBoot": {"runsStartUp": false,
              "yarlLoader": ".", "audioMusic": ".", "audioEffect": ".:AudioSource#2"},
  "YarlLoader": {}, "AudioSource": {}, "AudioSource#2": {}
})";

// The manifest lists a bundle under its lower-case name with a suffix, "Sea" as "sea_5eed", while
// its file is called just "sea".
std::string ManifestName(const std::string& bundle) {
  return ToLower(bundle) + "_5eed";
}

void WriteBundle(const std::string& file, const std::map<std::string, std::string>& files) {
  WriteFile(LoadTools::assetBundlePath() + '/' + file, Archive::Pack(ToLower(file), files));
}

}  // namespace

FrameTest::FrameTest() {
  RegisterFrameTypes(types);
  RegisterAudioTypes(types);
  boot = Spawn(kAppRoot)->GetComponent<AppBoot>();
  boot->Owner().KeepAcrossScenes();
  Step();
}

void FrameTest::StartLua(const std::string& script) {
  bool isReady = false;
  boot->Init([&] { isReady = true; }, nullptr);
  while (!isReady)
    Step();
  RunLua(script);
  // Follows the script, so that the tables which the script defines exist by now.
  boot->slua->InitTable();
}

ScriptValue FrameTest::RunLua(const std::string& source) {
  return boot->slua->State().Run(source);
}

void FrameTest::Install(const std::string& name, const Files& files,
                        const std::vector<std::string>& dependencies) {
  WriteBundle(ToLower(name), files);
  // Looking the name up also creates its entry, so a bundle without dependencies still gets into
  // the manifest.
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
