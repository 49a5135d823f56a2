/*
 * Checks bundles from the lookup of an asset by name to unloading and damaged files, and then the
 * settings that are kept on disk. A failed bundle load gives an empty result and one error that
 * names the path, whether the file is loaded at once or over frames. The settings tests build and
 * destroy a whole world for each run, so a value can pass from one run to the next only through
 * the data folder.
 */
#include <filesystem>

#include "platform/assets/archive.h"
#include "platform/assets/object_template.h"
#include "platform/assets/settings.h"
#include "platform/scene/device.h"
#include "tests/support/world_test.h"

namespace velkor {
namespace {

using Bundles = WorldTest;

TEST_F(Bundles, AssetsAreFoundByClassAndAnyFormOfTheirName) {
  const auto bundle = AddBundle("Lua", {{"ui/a.b.bytes", "text"}, {"a.b.json", "{}"}});
  EXPECT_EQ(bundle->Name(), "lua");
  // Case does not matter, and folder and extension may be left out. The class decides between the
  // two files called "a.b". Only the last extension may go, so "a" finds nothing.
  for (const char* name : {"a.b", "A.B.bytes", "UI/a.b", "ui/a.b.bytes"}) {
    EXPECT_EQ(bundle->Load<TextAsset>(name)->text, "text");
  }
  EXPECT_TRUE(bundle->Load<ObjectTemplate>("a.b"));
  EXPECT_FALSE(bundle->Load<TextAsset>("a"));
}

TEST_F(Bundles, AssetsOutliveTheirBundleOnlyWhenAsked) {
  const std::map<std::string, std::string> files{{"Ship.json", "{}"}};
  auto bundle = AddBundle("sea", files);
  const auto ship = bundle->Load<ObjectTemplate>("Ship");
  const Ref<SceneObject> root = ship->Root();
  // The bundle is gone, but what was loaded from it stays alive, also after a frame in which
  // delayed destruction could happen.
  bundle->Unload(false);
  Step();
  EXPECT_FALSE(bundle);
  EXPECT_TRUE(ship && root);

  bundle = AddBundle("sea", files);
  // Loading the bundle anew finds the surviving asset instead of making a second one, so the full
  // unload that follows destroys that asset and its root too.
  EXPECT_EQ(bundle->Load<ObjectTemplate>("Ship"), ship);
  bundle->Unload(true);
  EXPECT_FALSE(ship || root);
}

TEST_F(Bundles, ADamagedFileIsAFailedLoad) {
  const std::string good = Archive::Pack("sea", {{"chart.png", std::string(500, 'x')}});
  std::string flipped = good;
  // The content must lie unpacked in the file for this search to find it. One changed byte leaves
  // the structure whole, so only a check of the content can notice.
  flipped[good.find("xxxx")] = 'y';
  const std::string path = folder.Path() + "/sea";

  // Cut short, changed and empty. Each is finished only after a step, also when it fails.
  for (const std::string& bytes : {good.substr(0, good.size() - 9), flipped, std::string()}) {
    WriteFile(path, bytes);
    const auto pending = AssetBundle::LoadFromFileAsync(path);
    EXPECT_FALSE(pending->IsDone());
    Step();
    EXPECT_TRUE(pending->IsDone());
    EXPECT_FALSE(pending->result);
    EXPECT_EQ(log.Take(LogLevel::Error, path), 1);
  }
}

TEST_F(Bundles, AFileWhoseIndexNamesAnotherBundleIsRefused) {
  const auto sea = AddBundle("sea", {{"chart.txt", "the true chart"}});
  const std::string path = folder.Path() + "/lua";
  WriteFile(path, Archive::Pack("Sea", {{"chart.txt", "a false chart"}}));
  // The name appears in lower case although it was packed as "Sea".
  const std::string refusal = path + " cannot be loaded: its index names the bundle \"sea\"";

  EXPECT_FALSE(AssetBundle::LoadFromFile(path));
  EXPECT_EQ(log.Take(LogLevel::Error, refusal), 1);
  const auto pending = AssetBundle::LoadFromFileAsync(path);
  ASSERT_TRUE(StepUntil([&] { return pending->IsDone(); }));
  EXPECT_FALSE(pending->result);
  EXPECT_EQ(log.Take(LogLevel::Error, refusal), 1);
  // The same refusal without the real "sea" shows that it rests on file name and index, not on a
  // clash with a loaded bundle.
  sea->Unload(true);
  EXPECT_FALSE(AssetBundle::LoadFromFile(path));
  EXPECT_EQ(log.Take(LogLevel::Error, refusal), 1);
}

/// Each run of the client is a world of its own over the same data folder.
class SettingsStore : public testing::Test {
 protected:
  // The folder is set before the action touches any setting. The result is returned by value,
  // since the world ends with this call.
  template <class Action>
  auto InNewRun(Action action) {
    const World world;
    World::Get<Device>().dataFolder = folder.Path();
    return action();
  }
  // The fallback of -1 tells a missing or unreadable value from a stored one.
  static int Read() { return Settings::GetInt("volume", -1); }

  LogCapture log;
  const TemporaryFolder folder;
};

TEST_F(SettingsStore, SurviveARunButNotDamage) {
  InNewRun([] { Settings::SetInt("volume", 7); });
  EXPECT_EQ(InNewRun(Read), 7);
  // The text breaks off inside a string. Unreadable settings count as empty and give a warning,
  // not an error.
  WriteFile(folder.Path() + "/settings.json", R"({"volume": "7)");
  EXPECT_EQ(InNewRun(Read), -1);
  EXPECT_EQ(log.Take(LogLevel::Warning, "damaged"), 1);
}

TEST_F(SettingsStore, ReadBackAfterARestartWhatWasStoredOrRefuseIt) {
  using namespace std::string_literals;
  const std::pair<std::string, bool> cases[] = {
      {"\xe8\x88\xb9", true},                   // a whole character
      {"\xf0\x9f\x9a\xa2 \xef\xbf\xbd", true},  // four bytes, and the replacement itself
      {"a\0b"s, true},
      {"\xe8\x88\xb9\xe9", false},  // cut inside a character
      {"\x80", false},
      {"\xc0\x80", false},          // too long a form
      {"\xed\xa0\x80", false},      // half of a pair
      {"\xf4\x90\x80\x80", false},  // beyond the last character
  };
  // A known value to fall back on: a refused write must leave "old" in place.
  InNewRun([] { Settings::SetText("name", "old"); });
  for (const auto& [stored, isStored] : cases) {
    // The lambdas capture this reference, because not every compiler lets them capture a
    // structured binding.
    const auto& text = stored;
    InNewRun([&] {
      Settings::SetText("name", text);
      // The same text is also tried as a key, so a bad one is refused twice, which gives the 2
      // errors expected below.
      Settings::SetText(text, "value");
    });
    // The pair holds copies, which outlive the world they were read in.
    const auto [name, value] = InNewRun(
        [&] { return std::pair(Settings::GetText("name"), Settings::GetText(text, "none")); });
    EXPECT_EQ(name, isStored ? text : "old") << testing::PrintToString(text);
    EXPECT_EQ(value, isStored ? "value" : "none") << testing::PrintToString(text);
    EXPECT_EQ(log.Take(LogLevel::Error, "is not UTF-8"), isStored ? 0 : 2);
    InNewRun([] { Settings::SetText("name", "old"); });
  }
}

TEST_F(SettingsStore, AWriteThatBreaksOffLeavesTheOldFileWhole) {
  InNewRun([] { Settings::SetInt("volume", 7); });
  // The new text cannot be put down beside the old one, as though the machine stopped mid-write.
  std::filesystem::create_directory(folder.Path() + "/settings.json.writing");
  // The running client keeps the new value in memory although saving it failed. The next run reads
  // the 7 that is still on disk.
  EXPECT_EQ(InNewRun([] {
              Settings::SetInt("volume", 8);
              return Read();
            }),
            8);
  EXPECT_EQ(log.Take(LogLevel::Error, "settings.json"), 1);
  EXPECT_EQ(InNewRun(Read), 7);
}

}  // namespace
}  // namespace velkor
