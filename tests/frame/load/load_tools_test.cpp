/*
 * Exercises the loading of bundles, templates, sprites and controllers from small bundles that
 * each test installs on disk. Two kinds of state matter throughout: the table of loaded bundles
 * and the caches of what was loaded out of them, which can outlive the bundle. Dropping a bundle
 * by name also destroys what came from it, while clearing or timing out removes just the bundle.
 */
#include "frame/load/load_tools.h"

#include "platform/animation/animator/animator_controller.h"
#include "platform/assets/archive.h"
#include "platform/canvas/image.h"
#include "platform/render/sprite.h"
#include "platform/scene/transform.h"
#include "tests/support/frame_fixture.h"

namespace velkor {
namespace {

using LoadToolsTest = FrameTest;

bool IsLoaded(const std::string& name) {
  return LoadTools::CheckAssetBundleLoaded(name);
}

TEST(BundleNameRule, SomeModulesHaveABundleForEachAsset) {
  // An island's name is cut at its first "-", so "12_a-3" gives "12_a" and "12-3_b" gives "12";
  // without a "-" it is cut at the "_", so "12_b" gives "12". The module is matched in any case.
  // Modules without a rule of their own, such as Fight3D, give the module name itself.
  const std::array<const char*, 3> cases[] = {
      {"RoleNpc", "NPC_1", "rolenpc_NPC_1"},
      {"BattleMapIsland", "12_a-3", "island_12_a"},
      {"BattleMapIsland", "12-3_b", "island_12"},
      {"battlemapisland", "12_b", "island_12"},
      {"BattleMapIsland", "12", "island_12"},
      {"ShipModel", "Brig", "3dship_Brig"},
      {"ShipSpine", "Brig", "Brig"},
      {"StageSea", "Bay", "Bay"},
      {"Fight3D", "Label", "Fight3D"},
  };
  for (const auto& [module, name, bundle] : cases) {
    EXPECT_EQ(LoadTools::GetAssetRealyBundlerName(module, name), bundle);
  }
}

TEST_F(LoadToolsTest, MissingManifestIsNamed) {
  EXPECT_THAT([] { LoadTools::Init(); }, Fails("AssetBundles"));
  log.Take(LogLevel::Error, "AssetBundles");
}

TEST_F(LoadToolsTest, SynchronousLoadTakesDirectDependenciesOnly) {
  Install("rope_kit", {});
  // The chain is ship, sail, rope_kit. Loading ship brings in sail but stops there, although the
  // dependency list asked for below names both.
  Install("sail", {}, {"rope_kit"});
  Install("ship", {{"log.txt", "ahoy"}}, {"sail"});

  EXPECT_EQ(LoadTools::LoadTxt("Ship", "Log"), "ahoy");
  EXPECT_TRUE(IsLoaded("sail"));
  EXPECT_FALSE(IsLoaded("rope_kit"));
  EXPECT_THAT(LoadTools::GetAssetBundleDependencies("SHIP", 1),
              testing::UnorderedElementsAre("sail", "rope_kit"));
  // A path that leads to a bundle's file is refused just as an unknown name is, because bundles
  // are asked for by name.
  for (const char* name : {"raft", "../assets/ship", ""}) {
    EXPECT_FALSE(LoadTools::LoadAssetBundle(name)) << name;
  }
}

TEST_F(LoadToolsTest, ABundleIsRegisteredOnlyUnderTheNameItWasAskedFor) {
  Install("sea", {{"chart.txt", "the true chart"}});
  Install("lua", {});
  // Installing "lua" first makes the name known; its file is then replaced by an archive whose
  // index says "sea". The load must register neither name, or the false chart would later be
  // served in place of the true one.
  WriteFile(LoadTools::assetBundlePath() + "/lua", Archive::Pack("sea", {{"chart.txt", "false"}}));

  EXPECT_FALSE(LoadTools::LoadAssetBundle("lua"));
  EXPECT_EQ(log.Take(LogLevel::Error, "its index names the bundle \"sea\""), 1);
  EXPECT_FALSE(IsLoaded("lua") || IsLoaded("sea"));
  EXPECT_EQ(LoadTools::LoadTxt("sea", "chart"), "the true chart");
}

TEST_F(LoadToolsTest, CopyTakesItsParentsOriginAndLayer) {
  Install("port", {{"Crane.json", R"({"Transform": {"localPosition": [1, 2, 3]},
                                      "children": [{"name": "Hook"}]})"}});
  const auto quay = SceneObject::Create("Quay");
  quay->SetLayer(5);

  const auto placed = LoadTools::LoadGameObject("Port", "Crane", quay);
  EXPECT_EQ(placed->Path(), "Quay/Crane");
  // The template's own position of 1, 2, 3 is reset under a parent, and the parent's layer reaches
  // the copy's root but not its child Hook. Without a parent the template's position stays, as the
  // last check of this group shows.
  EXPECT_EQ(placed->GetTransform().LocalPosition(), Vector3());
  EXPECT_EQ(placed->Layer(), 5);
  EXPECT_EQ(placed->Children()[0]->Layer(), 0);
  EXPECT_EQ(LoadTools::LoadGameObjectIgonreParentLayer("Port", "Crane", quay)->Layer(), 0);
  EXPECT_EQ(LoadTools::LoadGameObject("Port", "Crane")->GetTransform().Position(),
            Vector3(1, 2, 3));

  EXPECT_FALSE(LoadTools::LoadGameObject("Port", "Hoist", quay));
  EXPECT_FALSE(LoadTools::LoadGameObject("Dock", "Crane", quay));
  // One error comes from the missing asset and one from the missing bundle, which also leaves the
  // info line.
  EXPECT_EQ(log.Take(LogLevel::Error, "Error not find "), 2);
  EXPECT_EQ(log.Take(LogLevel::Info, "find not assetBundle Dock"), 1);
}

TEST_F(LoadToolsTest, UnloadingDropsExactlyThatBundlesTemplates) {
  // "bag" is the tail of "ui_bag", so dropping templates by a loose match of names would take the
  // wrong one too.
  for (const char* name : {"bag", "ui_bag", "rolenpc_cook"}) {
    Install(name, {{"cook.json", "{}"}});
  }
  const auto kept = LoadTools::LoadPrefab("ui_bag", "cook");
  const auto dropped = LoadTools::LoadPrefab("Bag", "cook");
  LoadTools::LoadPrefab("RoleNpc", "cook");

  LoadTools::UnLoadAssetsBundle("bag");
  LoadTools::UnLoadAssetsBundle("rolenpc_cook");
  EXPECT_FALSE(dropped);
  EXPECT_TRUE(kept);
  EXPECT_TRUE(LoadTools::LoadPrefab("Bag", "cook"));
  EXPECT_TRUE(LoadTools::LoadPrefab("RoleNpc", "cook"));
}

TEST_F(LoadToolsTest, CachedSpritesOutliveTheirBundleUntilItIsDestroyed) {
  Install("flags", {{"SpriteAtlas.atlas", "{}"}, {"jack.png", Texture(4, 2).EncodePng()}});
  // The atlas lists no sprites, so jack is found as a picture of its own and not through the
  // atlas.
  EXPECT_FALSE(LoadTools::LoadAtlasSprite("Flags", "jack"));
  const auto jack = LoadTools::LoadSprite("Flags", "jack");
  EXPECT_EQ(jack->rect.Size(), (Vector2{4, 2}));

  LoadTools::ClearAssetBundle();
  // The same sprite comes back from the cache, and the bundle is not loaded again for it.
  EXPECT_EQ(LoadTools::LoadSprite("Flags", "jack"), jack);
  EXPECT_FALSE(IsLoaded("flags"));

  // The bundle must be loaded again before it can be unloaded by name, and it is that unloading
  // which destroys the cached sprite. The step lets the destruction take effect, and the next
  // request makes a new sprite.
  LoadTools::LoadAssetBundle("flags");
  LoadTools::UnLoadAssetsBundle("flags");
  Step();
  EXPECT_FALSE(jack);
  EXPECT_TRUE(LoadTools::LoadSprite("Flags", "jack"));
}

TEST_F(LoadToolsTest, RoleAssetsComeFromTheRolesOwnBundle) {
  Install("rolenpc_cook",
          {{"Cook_Controller.controller", R"({"states": {"idle": {"length": 1}}})"}});
  EXPECT_TRUE(LoadTools::LoadRoleAnimator("RoleNpc", "Cook"));
  // The same role under another module is not looked up in rolenpc_cook, so nothing is found.
  EXPECT_FALSE(LoadTools::LoadRoleAnimator("Crew", "Cook"));
}

TEST_F(LoadToolsTest, DownloadedPictureReplacesTheSpriteUnlessItIsBad) {
  const auto image = SceneObject::CreateRect("Portrait")->AddComponent<Image>();
  WriteFile(folder.Path() + "/good", Texture(6, 4).EncodePng());
  WriteFile(folder.Path() + "/bad", "<html>");
  // The three routines share one image, and the good file goes first, so its 6 by 4 size also
  // shows that the two failures after it left the picture alone.
  for (const char* file : {"/good", "/bad", "/absent"}) {
    image->StartRoutine(LoadTools::LoadSpriteByWWW(folder.Path() + file, image));
  }
  EXPECT_FALSE(image->GetSprite());
  Step(2);
  EXPECT_EQ(image->Owner().GetRectTransform().Size(), (Vector2{6, 4}));
  EXPECT_EQ(log.Take(LogLevel::Error, ""), 2);
}

TEST_F(LoadToolsTest, ScriptsMayReplaceTheTableOfBundles) {
  Install("old", {});
  StartLua(R"(
    LoadTools.LoadAssetBundle("old")
    LoadTools._dicAssetBundle = {new = LoadTools._dicAssetBundle.old}
  )");
  EXPECT_FALSE(IsLoaded("old"));
  EXPECT_EQ(LoadTools::GetAssetBundle("new")->Name(), "old");
}

TEST_F(LoadToolsTest, TimedUnloadingSpacesRemovalsAndSparesKeptBundles) {
  for (const char* name : {"kept", "first", "second"}) {
    Install(name, {{"Buoy.json", "{}"}});
  }
  LoadTools::AddEverAssetBundle(LoadTools::LoadAssetBundle("kept"));
  LoadTools::AddEverAssetBundle(LoadTools::GetAssetBundle("AssetBundles"));
  const auto buoy = LoadTools::LoadPrefab("first", "Buoy");
  LoadTools::LoadAssetBundle("second");
  // An unused bundle is kept for 3 seconds, and removals are 1 second apart. First and second fall
  // due almost together: at 2.9 both are there, at 3.8 the first has gone, and by 5.8 the second
  // has too.
  LoadTools::SetAssetBundleKeepTime(3, 1);

  StepSeconds(2.9);
  EXPECT_TRUE(IsLoaded("first"));
  StepSeconds(0.9);
  EXPECT_FALSE(IsLoaded("first"));
  EXPECT_TRUE(IsLoaded("second"));
  StepSeconds(2);
  EXPECT_FALSE(IsLoaded("second"));

  LoadTools::LoadAssetBundle("second");
  LoadTools::ClearAssetBundle();
  EXPECT_FALSE(IsLoaded("second"));
  EXPECT_TRUE(IsLoaded("kept"));
  // The template outlives its bundle, and asking for it again neither makes a new one nor loads
  // the bundle.
  EXPECT_TRUE(buoy);
  EXPECT_EQ(LoadTools::LoadPrefab("first", "Buoy"), buoy);
  EXPECT_FALSE(IsLoaded("first"));
}

}  // namespace
}  // namespace velkor
