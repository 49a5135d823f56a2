#include "frame/update/ui_game_loading.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "frame/boot/game_config.h"
#include "frame/load/load_tools.h"
#include "frame/sdk/sdk_tool.h"
#include "frame/update/bundle_folder.h"
#include "frame/utils/localization.h"
#include "platform/assets/archive.h"
#include "platform/assets/settings.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/controls/slider.h"
#include "platform/canvas/text/text.h"
#include "platform/io/http_transfer.h"
#include "platform/scene/device.h"
#include "sample/server/https_server.h"
#include "tests/frame/sdk/recording_activity.h"
#include "tests/support/frame_fixture.h"
#include "tests/support/mailbox.h"

namespace velkor {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

constexpr char kList[] = "assetslist.txt";

std::string Line(const std::string& name, const std::string& bytes, int level = 0) {
  return fmt::format("\n0,{},{},{},{}", name, Md5Hex(bytes), bytes.size(), level);
}

/// The packaged game, with stamp 100, is the manifest, the start-up bundle "lua" and a file "sea".
class UpdateTest : public FrameTest {
 protected:
  UpdateTest() {
    HttpTransfer::TrustAuthority(server.AuthorityPem());
    GameConfig::SetData("assetIP", server.Url("/res"));
    World::Get<Device>().streamingFolder = package.Path();
    SceneObject::Create("Sdk")->AddComponent<SdkTool>();

    Package("AssetBundles", manifest);
    Package("lua", lua);
    Package("sea", "old sea");
    Package(kList, packagedList);
  }

  void Package(const std::string& name, const std::string& bytes) {
    WriteFile(package.Path() + "/AssetBundle/" + name, bytes);
  }

  void Serve(const std::string& path, const std::string& bytes) {
    const std::lock_guard lock(servedMutex);
    served["/res/" + path] = bytes;
  }

  template <class Widget>
  Ref<Widget> Add() {
    return SceneObject::CreateRect("part", screen->GetTransform())->AddComponent<Widget>();
  }

  void Open() {
    screen = SceneObject::CreateRect("Update")->AddComponent<UIGameLoading>();
    for (Ref<Text>* label : {&screen->txtVersion, &screen->txtRes, &screen->txtSize,
                             &screen->txtSize2, &screen->txtSpeed, &screen->txtContent}) {
      *label = Add<Text>();
    }
    screen->progressBar = Add<Slider>();
    screen->btnConfirm = Add<Button>();
    screen->btnCancel = Add<Button>();
    screen->objMessage = screen->txtContent->Owner();
    screen->objMessage->SetActive(false);
    screen->SetComplete([this] { ++completions; });
  }

  bool Finishes() {
    return StepUntil([this] { return !screen; }) && completions == 1;
  }
  bool Asks() {
    return StepUntil([this] { return screen->objMessage->IsActive(); });
  }
  bool Logs(const std::string& text, LogLevel level = LogLevel::Error) {
    return StepUntil([&] { return log.Take(level, text) > 0; });
  }

  static std::string Local(const std::string& name) {
    return ReadFile(BundleFolder::PathOf(name)).value_or("missing");
  }

  const std::string manifest =
      Archive::Pack("assetbundles", {{"assetbundlemanifest.manifest", R"({"bundles": {}})"}});
  const std::string lua = Archive::Pack("lua", {{"main.bytes", ""}});
  const std::string packagedList =
      "100" + Line("AssetBundles", manifest) + Line("lua", lua, 1) + Line("sea", "old sea");
  const std::string seaBundle = Archive::Pack("sea", {{"chart.json", R"({"new": true})"}});
  const std::string newSea = "sea_" + Md5Hex(seaBundle);

  TemporaryFolder package;
  RecordingActivity& activity = RecordingActivity::Install();
  Ref<UIGameLoading> screen;
  int completions = 0;

  std::mutex servedMutex;
  Files served;
  Mailbox<std::string> targets;
  HttpsServer server{[this](const HttpsServer::Request& request) -> HttpsServer::Reply {
    targets.Put(request.target);
    const std::lock_guard lock(servedMutex);
    if (!served.contains(request.path)) return {.status = 404};
    return {.body = served[request.path]};
  }};
};

TEST(UIGameLoading, WritesSizes) {
  const std::pair<float, const char*> cases[] = {
      {1023, "1023B"}, {1536, "1.50KB"}, {3 << 20, "3.00MB"}, {1 << 30, ""}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(UIGameLoading::GetSize(bytes), text);
  }
}

TEST_F(UpdateTest, WithoutAServerThePackageIsCopiedAndStarted) {
  GameConfig::SetData("assetIP", "");
  WriteFile(BundleFolder::PathOf(kList), "a damaged list counts as none");
  Open();
  float lastShown = 0;
  screen->progressBar->onValueChanged.Subscribe([&](float value) { lastShown = value; });
  ASSERT_TRUE(Finishes());

  EXPECT_EQ(Local(kList), packagedList);
  EXPECT_EQ(Local("sea"), "old sea");
  EXPECT_TRUE(LoadTools::CheckAssetBundleLoaded("lua"));
  EXPECT_FLOAT_EQ(lastShown, 1);
  EXPECT_EQ(GameConfig::Assetversion(), "0");
}

TEST_F(UpdateTest, AnEqualStampIsNotCompared) {
  Serve(kList, "100" + Line("sea", "new sea"));
  Open();
  ASSERT_TRUE(Finishes());
  EXPECT_THAT(targets.Take(), MatchesRegex(R"(/res/assetslist\.txt\?v=[0-9]{5})"));
  EXPECT_TRUE(targets.IsEmpty());
  EXPECT_EQ(GameConfig::Assetversion(), "100");
}

TEST_F(UpdateTest, AnUpdateUpToTheLimitIsSilentAndKeepsEntriesTheServerDropped) {
  const std::string odd = Archive::Pack("a #", {});
  const std::string oddLine = fmt::format("\n7,a #,v?1,{},0", odd.size());
  Serve(kList, fmt::format("1200345,{}", seaBundle.size() + odd.size()) + Line("lua", lua, 2) +
                   Line("sea", seaBundle) + oddLine);
  Serve(newSea, seaBundle);
  Serve("a #_v?1", odd);
  Open();
  ASSERT_TRUE(Finishes());

  EXPECT_EQ(Local(kList), "1200345" + Line("AssetBundles", manifest) + Line("lua", lua, 2) +
                              Line("sea", seaBundle) + oddLine);
  EXPECT_EQ(Local("sea"), seaBundle);
  EXPECT_EQ(Local("a #"), odd);
  EXPECT_FALSE(LoadTools::CheckAssetBundleLoaded("lua"));
  EXPECT_EQ(GameConfig::Assetversion(), "345");
}

TEST_F(UpdateTest, ANewLevelAloneDownloadsNothingAndPreloadsFromThen) {
  // The tag stays that of the packaged list, so the file is not fetched again.
  Package("sea", Archive::Pack("sea", {{"chart.json", "{}"}}));
  Serve(kList, "101" + Line("lua", lua, 2) + Line("sea", "old sea", 1));
  Open();
  std::vector<float> shown;
  screen->progressBar->onValueChanged.Subscribe([&](float value) { shown.push_back(value); });
  ASSERT_TRUE(Finishes());

  EXPECT_EQ(Local(kList), "101" + Line("AssetBundles", manifest) + Line("lua", lua, 2) +
                              Line("sea", "old sea", 1));
  EXPECT_THAT(targets.Take(), MatchesRegex(R"(/res/assetslist\.txt\?v=[0-9]{5})"));
  EXPECT_TRUE(targets.IsEmpty());
  EXPECT_TRUE(LoadTools::CheckAssetBundleLoaded("sea"));
  EXPECT_FALSE(LoadTools::CheckAssetBundleLoaded("lua"));
  EXPECT_TRUE(std::ranges::find(shown, 0.9f) != shown.end());
  EXPECT_FLOAT_EQ(shown.back(), 1);
}

TEST_F(UpdateTest, OneByteOverTheLimitAsksAndDecliningQuits) {
  Serve(kList, "101,6" + Line("sea", "new sea"));
  Open();
  ASSERT_TRUE(Asks());
  screen->btnCancel->Click();
  EXPECT_THAT(activity.calls, ElementsAre("Log:RecordUpdateResouceEvent,1"));
  EXPECT_TRUE(world.IsQuitRequested());
  EXPECT_EQ(Local(kList), packagedList);
}

TEST_F(UpdateTest, AConfirmedDownloadShowsItsProgress) {
  Serve(kList, "101" + Line("sea", seaBundle) + Line("late", "a late bundle"));
  Serve(newSea, seaBundle);
  Open();
  ASSERT_TRUE(Asks());
  screen->btnConfirm->Click();
  EXPECT_THAT(activity.calls, ElementsAre("Log:RecordUpdateResouceEvent,2"));
  const size_t total = seaBundle.size() + 13;
  EXPECT_EQ(screen->txtSize->GetText(), fmt::format("0.00MB/{}B", total));

  ASSERT_TRUE(Logs("late The server answered with status 404"));
  EXPECT_EQ(screen->txtSize->GetText(), fmt::format("{}B/{}B", seaBundle.size(), total));
  EXPECT_EQ(screen->txtSize2->GetText(), fmt::format("{:.2f}%", 100.0 * seaBundle.size() / total));
}

TEST_F(UpdateTest, AFailedWriteKeepsTheOldStampAndTheNextStartCompletes) {
  const std::string blocked = Archive::Pack("blocked", {});
  Serve(kList, "101,9999" + Line("sea", seaBundle) + Line("blocked", blocked));
  Serve(newSea, seaBundle);
  Serve("blocked_" + Md5Hex(blocked), blocked);
  std::filesystem::create_directories(BundleFolder::PathOf("blocked"));
  Open();
  ASSERT_TRUE(Logs("cannot be written"));
  EXPECT_EQ(Local(kList), packagedList);

  Destroy(screen->Owner());
  Step();
  std::filesystem::remove(BundleFolder::PathOf("blocked"));
  Open();
  ASSERT_TRUE(Finishes());
  EXPECT_EQ(Local("blocked"), blocked);
  EXPECT_EQ(GameConfig::Assetversion(), "101");
}

TEST_F(UpdateTest, ADownloadIsMadeCurrentOnlyIfItOpensAsTheBundleItIsListedAs) {
  Serve(kList, "101,9999\n0,sea,v2,100,0");
  const std::pair<std::string, const char*> refused[] = {
      {"new sea", "sea not a bundle"},
      {Archive::Pack("lua", {}), R"(sea The file is the bundle "lua")"},
  };
  for (const auto& [bytes, problem] : refused) {
    Serve("sea_v2", bytes);
    if (!screen) Open();
    ASSERT_TRUE(Logs(problem)) << problem;
    EXPECT_EQ(Local("sea"), "old sea");
    EXPECT_EQ(Local(kList), packagedList);
  }
  const float failedAt = Time::Now();
  Serve("sea_v2", seaBundle);
  ASSERT_TRUE(Finishes());
  EXPECT_GE(Time::Now() - failedAt, 5);
  EXPECT_EQ(Local("sea"), seaBundle);
  EXPECT_THAT(Local(kList), testing::EndsWith("\n0,sea,v2,100,0"));
}

TEST_F(UpdateTest, AMalformedListIsRetriedAfterFiveSeconds) {
  Serve(kList, "<html>");
  Open();
  ASSERT_TRUE(Logs("expected a version stamp"));
  const float failedAt = Time::Now();
  Serve(kList, "100");
  ASSERT_TRUE(Logs("dicLocal CreateAssetDictionary:3", LogLevel::Info));
  EXPECT_GE(Time::Now() - failedAt, 5);
}

TEST_F(UpdateTest, AListPastItsBoundIsNotHeldAndIsRetriedLikeAMalformedOne) {
  // A blank line after the stamp makes a list of any length that parses.
  const std::string largest = "101\n" + std::string(AssetList::kMaxBytes - 4, ' ');
  Serve(kList, largest + " ");
  Open();
  ASSERT_TRUE(Logs("is longer than the 16777216 bytes it may have"));
  const float failedAt = Time::Now();
  Serve(kList, largest);
  ASSERT_TRUE(Finishes());
  EXPECT_GE(Time::Now() - failedAt, 5);
  EXPECT_EQ(GameConfig::Assetversion(), "101");
}

TEST_F(UpdateTest, APackagedListPastItsBoundIsNotCopied) {
  GameConfig::SetData("assetIP", "");
  Package(kList, "100\n" + std::string(AssetList::kMaxBytes - 3, ' '));
  Open();
  ASSERT_TRUE(Logs("(www.error) " + package.Path() +
                   "/AssetBundle/assetslist.txt is longer than the 16777216 bytes it may have"));
  // Nothing is copied, so start-up stops with the missing list on the screen, as for a damaged one.
  ASSERT_TRUE(Logs("assetslist.txt cannot be read", LogLevel::Exception));
  EXPECT_THAT(screen->txtRes->GetText(), testing::HasSubstr("assetslist.txt cannot be read"));
  EXPECT_EQ(Local(kList), "missing");
  EXPECT_EQ(Local("sea"), "missing");
}

TEST_F(UpdateTest, NothingIsFetchedOverPlainHttp) {
  GameConfig::SetData("assetIP", "http://localhost/res");
  Open();
  EXPECT_TRUE(Logs("must be an https address", LogLevel::Exception));
}

TEST_F(UpdateTest, ABadStartUpBundleIsNamedOnTheScreen) {
  GameConfig::SetData("assetIP", "");
  Package("lua", "not a bundle");
  Open();
  ASSERT_TRUE(Logs(R"(start-up bundle "lua")", LogLevel::Exception));
  log.Take(LogLevel::Error, "lua");
  EXPECT_THAT(screen->txtRes->GetText(), testing::HasSubstr(R"("lua")"));
  EXPECT_EQ(completions, 0);
}

TEST_F(UpdateTest, TheLanguageIsTheStoredOneOrTheDevicesIfOfferedOrTheFirst) {
  struct Case {
    const char *stored, *device, *offered, *chosen;
  };
  for (const Case& c :
       {Case{"tw", "English", "en,cn", "tw"}, Case{"", "Chinese", "en,cn", "cn"},
        Case{"", "ChineseTraditional", "cn,tw", "tw"}, Case{"", "French", "en,French", "French"},
        Case{"", "ChineseTraditional", "en,cn", "en"}}) {
    Settings::SetText("language", c.stored);
    World::Get<Device>().language = c.device;
    GameConfig::SetData("languages", c.offered);
    Open();
    Destroy(screen->Owner());
    Step();
    EXPECT_EQ(Localization::GetLanguage(), c.chosen) << c.device;
  }
}

}  // namespace
}  // namespace velkor
