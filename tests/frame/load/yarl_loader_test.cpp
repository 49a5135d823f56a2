/*
 * Queues asynchronous loads of small bundles and checks in which order, and in which frames, their
 * callbacks come. The fixture installs the bundles and gathers the callbacks in one list, which
 * the tests compare after enough frames have been stepped. Failed loads are reported through the
 * same callbacks as good ones.
 */
#include "frame/load/assets_async_loader.h"
#include "frame/load/load_tools.h"
#include "tests/support/frame_fixture.h"

namespace velkor {
namespace {

using testing::ElementsAre;

class LoadQueueTest : public FrameTest {
 protected:
  LoadQueueTest() {
    for (const char* name : {"a", "b", "c"}) {
      Install(name, {{"Buoy.json", "{}"}});
    }
    // The scene needs the three other bundles, so opening it takes four files.
    Install("cove", {{"cove.scene", R"({"children": [{"name": "Beach"}]})"}}, {"a", "b", "c"});
  }

  void Request(const std::string& name) {
    LoadTools::LoadAssetBundleAsync(
        name, [=, this] { Note(name); }, 0);
  }

  LoadTicket RequestTemplate(const std::string& bundle) {
    return LoadTools::LoadPrefabAsync(bundle, "Buoy", [=, this](Ref<SceneObject> prefab) {
      Note(bundle + (prefab ? " found" : " missing"));
    });
  }

  void Note(const std::string& event) {
    // The exchange stores this frame and gives back the previous one, so a second event in the
    // same frame fails the test at once.
    EXPECT_NE(std::exchange(lastFrame, Time::FrameCount()), Time::FrameCount()) << "two in a frame";
    heard.push_back(event);
  }

  std::vector<std::string> heard;
  int lastFrame = 0;
};

TEST_F(LoadQueueTest, ServesTheNewestRequestFirstAndReportsFailuresToo) {
  for (const char* name : {"a", "b", "../assets/b", "C"}) {
    Request(name);
  }
  EXPECT_FALSE(LoadTools::CheckAssetBundleLoaded("a"));
  Step(12);
  // The request for "a" starts immediately, so it is served first although it is the oldest. The
  // others wait and are taken newest first. The refused path still gets its callback, and "C"
  // loads the bundle "c".
  EXPECT_THAT(heard, ElementsAre("a", "C", "../assets/b", "b"));
  EXPECT_TRUE(LoadTools::CheckAssetBundleLoaded("c"));
  EXPECT_EQ(log.Take(LogLevel::Error, "LoadTools.AddAssetBundle Error ../assets/b"), 1);
}

TEST_F(LoadQueueTest, LimitsTheFilesInFlightThenOpensTheScene) {
  boot->yarlLoader->loadBunderLineNum = 2;
  LoadTools::LoadAssetBundleScene(
      "cove", 1, [this] { Note(SceneObject::Find("Beach")->name); }, 0);
  // Four files with two allowed at a time: two are requested at once, and the other two during the
  // frames stepped below.
  EXPECT_EQ(log.Take(LogLevel::Info, "== AssetBundleCreateRequest == "), 2);
  Step(12);
  EXPECT_EQ(log.Take(LogLevel::Info, "== AssetBundleCreateRequest == "), 2);
  EXPECT_THAT(heard, ElementsAre("Beach"));
}

TEST_F(LoadQueueTest, MissingBundleDoesNotHoldUpOtherTemplates) {
  const LoadTicket ticket = RequestTemplate("sunk");
  RequestTemplate("a");
  EXPECT_TRUE(ticket.IsPending());
  Step(12);
  // The missing bundle gives its callback an empty template, so a callback must check what it
  // gets.
  EXPECT_THAT(heard, ElementsAre("sunk missing", "a found"));
  EXPECT_FALSE(ticket.IsPending());
  log.Take(LogLevel::Error, "sunk");
}

TEST_F(LoadQueueTest, ClearingSilencesRequestsButLetsTheCurrentLoadFinish) {
  const LoadTicket ticket = RequestTemplate("a");
  Request("b");
  // The load of "a" has begun and runs to its end, but its callback is dropped; "b" was still
  // waiting and is not loaded at all. A request made after the clearing is served as usual.
  LoadTools::ClearLoadQueue();
  EXPECT_FALSE(ticket.IsPending());
  RequestTemplate("c");
  Step(12);
  EXPECT_THAT(heard, ElementsAre("c found"));
  EXPECT_TRUE(LoadTools::CheckAssetBundleLoaded("a"));
  EXPECT_FALSE(LoadTools::CheckAssetBundleLoaded("b"));
}

TEST_F(LoadQueueTest, ObjectIsNotMadeForAParentThatHasGone) {
  const auto note = [this](Ref<SceneObject> copy) { Note(copy->Path()); };
  const auto wreck = SceneObject::Create("Wreck");
  LoadTools::LoadGameObjectAsync("a", "Buoy", wreck, note);
  LoadTools::LoadGameObjectAsync("a", "Buoy", SceneObject::Create("Bay"), note);
  // The parent goes while the load is under way. Its callback must not run at all, since note
  // would use a copy that was not made.
  Destroy(wreck);
  Step(12);
  EXPECT_THAT(heard, ElementsAre("Bay/Buoy"));
}

TEST_F(LoadQueueTest, OlderLoaderOnlyParksItsActions) {
  const auto loader = SceneObject::Create("Loader")->AddComponent<AssetsAsyncLoader>();
  loader->LoadAssetBundle(
      "cove", [this] { Note("cove"); }, 0);
  Step(12);
  EXPECT_TRUE(LoadTools::CheckAssetBundleLoaded("c"));
  // The bundles arrive, but the action stays in delayCall and is not run, so code that waits for
  // it would wait in vain.
  EXPECT_EQ(loader->delayCall.size(), 1);
  EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace velkor
