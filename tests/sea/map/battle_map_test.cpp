/*
 * Calls the map's commands as a script would and checks the calls, reports and objects that
 * result. Monsters are set down friendly and at speed 0, so they stay put while the player jumps
 * about. Some commands are issued from inside a delayed call or, through answer, from inside a
 * report, because the list being walked may change under them.
 */
#include "platform/physics/collider_2d.h"
#include "sea/entities/grid/grid_manager.h"
#include "sea/entities/ships/monster.h"
#include "sea/entities/ships/off_line_player.h"
#include "sea/map/battle_map_trigger_circle.h"
#include "sea/map/edge.h"
#include "sea/map/fog/fow_system.h"
#include "sea/map/registries/battle_map_effect_mgr.h"
#include "sea/map/registries/battle_map_sea_paths_mgr.h"
#include "sea/map/registries/battle_map_trigger_area_mgr.h"
#include "sea/map/sea_trigger_code.h"
#include "tests/support/sea_fixture.h"

namespace velkor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BattleMapTest : public SeaTest {
 protected:
  Ref<Monster> AddMonster(const std::string& id, const std::string& soleID, Vector3 position) {
    return map->AddMonster(id, soleID, "", 0, false, 0, position, 1, kModel, 0);
  }

  std::function<void()> Note(const std::string& name) {
    // The name is captured by value, since the string passed in may be gone when the map makes the
    // call.
    return [this, name] { calls.push_back(name); };
  }

  std::vector<std::string> calls;
};

TEST_F(BattleMapTest, DueCallsRunNewestFirstAndMayChangeTheList) {
  map->AddDelayCall(0, "removed", Note("removed"));
  map->AddDelayCall(0, "twin", Note("older twin"));
  map->AddDelayCall(0, "twin", Note("newer twin"));
  // As the newest, this runs first. It takes out "removed" and only the newer twin, so the older
  // one still runs. The call it adds waits for the next frame despite its negative delay.
  map->AddDelayCall(0, "meddler", [this] {
    calls.push_back("meddler");
    map->RemoveDelayCall("removed");
    map->RemoveDelayCall("twin");
    map->AddDelayCall(-1, "", Note("added"));
  });

  Step();
  EXPECT_THAT(calls, ElementsAre("meddler", "older twin"));
  Step();
  EXPECT_EQ(calls.back(), "added");
}

TEST_F(BattleMapTest, APauseHoldsTheCallsUntilTheViewIsShown) {
  map->AddDelayCall(0.1f, "", Note("call"));
  map->SetSeaPause(true);
  StepSeconds(1);
  // Showing the view lifts the pause. The paused second does not count: the call comes between
  // 0.08 and 0.12 seconds of sea time.
  map->SetCameraVisible(true);
  Step(4);
  EXPECT_THAT(calls, IsEmpty());
  Step(2);
  EXPECT_THAT(calls, ElementsAre("call"));
}

TEST_F(BattleMapTest, SizesTheSeaInWholeUnitsAndRefusesNonsense) {
  // Sizes come in hundredths of a unit and lose their fraction, so this sea is 10 by 7. The
  // refused calls precede the checks, which thus show that they changed nothing.
  map->SetSeaData(1050, 730, 0, 0, 1, 1);
  EXPECT_THROW(map->SetSeaData(-1, 730, 0, 0, 1, 1), Error);
  EXPECT_THROW(map->SetSeaData(100, 5000000, 0, 0, 1, 1), Error);

  EXPECT_EQ(map->seaWith, 10);
  // Columns are counted up the height: 7 units in cells of 0.2 give 35.
  EXPECT_EQ(AI::GridManager::GetInstance().MaxColumn(), 35);
  // The water is 6 units larger than the sea each way, 10 + 6 by 7 + 6; the boxes stand at half
  // the size, 5 and 3.5.
  EXPECT_EQ(map->sea->LocalScale(), Vector3(16, 13, 1));
  EXPECT_EQ(map->bounds->Find("RightBox")->Position(), Vector3(5, -0.5f, 0));
  EXPECT_EQ(map->bounds->Find("TopBox")->Position(), Vector3(0.5f, 3.5f, 0));
  EXPECT_EQ(map->bounds->Find("TopBox")->LocalScale(), Vector3(11, 2, 1));
}

TEST_F(BattleMapTest, AnEdgeTellsCrossingFromTurningBack) {
  Spawn(R"({"Transform": {"localPosition": [0, 3, 0]}, "RectCollider": {"size": [9, 0.5]},
            "Edge": {"type": 1}})")
      ->GetComponent<Edge>()
      ->soleID = "e";
  // The edge spans y 2.75 to 3.25. Coming in reports 1, going back to the side of entry 5, and
  // leaving on the far side -1.
  for (const float y : {3, 0, 3, 4})
    JumpTo({0, y, 0});
  EXPECT_THAT(TakeReports(), ElementsAre("15  e 1", "15  e 5", "15  e 1", "15  e -1"));
}

TEST_F(BattleMapTest, KillsEachShipOnceWhateverTheScriptAnswers) {
  for (const char* soleID : {"a", "b", "c"})
    AddMonster("7", soleID, {5, 3, 0});
  // The ships share one spot, so any reports of their touching are taken out first.
  Step();
  TakeReports();
  answer = [this](SeaTriggerCode) { map->KillDesigneeMonster("a", true); };

  // The walk starts with the newest ship: c dies, its report has a killed at once, and b follows
  // without a second report for a.
  map->KillAllMonster(true);
  EXPECT_THAT(TakeReports(), ElementsAre("3 7 c 1", "3 7 a 1", "3 7 b 1"));
}

TEST_F(BattleMapTest, KillsReachTradersAndOfflinePlayersButNotHiddenOnesByName) {
  map->AddPath("lane", SeaPathType::offlinePlayer | SeaPathType::tradePlayerr,
               {{5, 0, 0}, {5, 2, 0}});
  map->AddOffLinePlayer("o", "rival", 1, kModel, 0, "lane", false);
  map->AddTradePlayerr("t", "convoy", 1, kModel, {});
  AddMonster("7", "m", {5, 3, 0});
  Step();
  map->SwSeaNpc(false, "rival", static_cast<int>(NpcType::OffLinePlayer));
  Step();
  TakeReports();

  // Switched off, the rival cannot be killed by name, yet KillAllMonster reaches it below.
  map->KillDesigneeMonster("rival", true);
  map->KillDesigneeMonster("convoy", true);
  EXPECT_THAT(TakeReports(), ElementsAre("3 t convoy 2"));
  // With false the monster m leaves no report, but the rival still does.
  map->KillAllMonster(false);
  EXPECT_THAT(TakeReports(), ElementsAre("3 o rival 2"));
}

TEST_F(BattleMapTest, FindsTheNearestLivingMatch) {
  const Ref<Monster> nearest = AddMonster("7", "near", {3, 0, 0});
  const Ref<Monster> farther = AddMonster("7", "far", {6, 0, 0});
  const Ref<Monster> other = AddMonster("8", "other", {0, 2, 0});
  EXPECT_EQ(map->GetNearestMonster("7"), nearest);
  // An empty id matches any monster, so the one at 2 units beats the one at 3.
  EXPECT_EQ(map->GetNearestMonster(""), other);
  // The names come in the order the ships were added, not by distance, and a range of 3 takes in a
  // ship exactly 3 away.
  EXPECT_THAT(map->GetAllNearPlayerNpcSoleID(3, 1), ElementsAre("near", "other"));

  Destroy(nearest->Owner());
  Step();
  EXPECT_EQ(map->GetNearestMonster("7"), farther);
}

TEST_F(BattleMapTest, AFreePositionLiesOnTheOutermostRing) {
  // The distance asked for is added to the radius of the rings: 1 gives about 2.7 where 0 gives
  // about 1.7.
  EXPECT_NEAR(map->GetPosNearTargetPos({}, 1).Length(), 2.7f, 0.35f);
  // Nine rings of cells a fifth of a unit wide, the outermost winning.
  EXPECT_NEAR(map->GetPosNearTargetPos({}, 0).Length(), 1.7f, 0.25f);
  // An unusable distance yields this far-off point rather than an error.
  for (const float distance : {-1.0f, 1e30f, std::nanf("")}) {
    EXPECT_EQ(map->GetPosNearTargetPos({}, distance), Vector3(999, 0, 0));
  }
}

TEST_F(BattleMapTest, ATriggerCircleReportsWhoComesAndGoes) {
  map->AddTriggerCricle("ring", 0.5f, {3, 0, 5}, false);
  Step();
  // The circle's sole name is made up by the map and has to be looked up. Its z of 5 does not keep
  // a player at z 0 from entering.
  const std::string circle = map->_mgrTriggerArea->GetTriggerFromId("ring")->soleID;
  JumpTo({3, 0, 0});
  JumpTo({});
  EXPECT_THAT(TakeReports(), ElementsAre("2 ring " + circle + " -1", "8 ring " + circle + " -1"));

  // Its body and its alert ring each come in.
  AddMonster("7", "m", {3, 0, 0});
  Step(2);
  EXPECT_THAT(TakeReports(), ElementsAre("9 ring m 1", "9 ring m 1"));
  EXPECT_THROW(map->AddTriggerCricle("ring", 1, {}, false), Error);
}

TEST_F(BattleMapTest, TheFogCommandsSwitchLayersOnlyForASightWithinTheSea) {
  FOWSystem& fog = FOWSystem::instance();
  // The fog system is a single shared instance, so its switches are cleared before the commands
  // are judged.
  fog.enableSystem = fog.enableRender = fog.enableFog = fog.enableFog2 = false;
  // A sight of 20 is too wide for this sea and switches nothing on, yet the player's viewSize
  // takes it.
  map->CreatWarFog(20);
  EXPECT_FALSE(fog.enableSystem || fog.enableRender || fog.enableFog);
  EXPECT_EQ(player->viewSize, 20);

  map->SetWeather(19.5f, "");
  EXPECT_TRUE(fog.enableSystem && fog.enableRender && fog.enableFog2);
  EXPECT_FALSE(fog.enableFog);
  map->CreatWarFog(19.5f);
  EXPECT_TRUE(fog.enableFog);
}

TEST_F(BattleMapTest, RandomPathsGoLeastUsedFirstAndRunOut) {
  BattleMapSeaPathsMgr& paths = *map->_mgrSeaPath;
  paths.CreatPath("used", SeaPathType::monster, {});
  paths.CreatPath("fresh", SeaPathType::monster | SeaPathType::other, {});
  EXPECT_THROW(paths.CreatPath("bad", SeaPathType::monster, {{std::nanf(""), 0, 0}}), Error);

  // Fetching by name counts as a use, so "fresh" is next. One use by name, one at random and 18 in
  // the loop make 20, ten for each path; then the result is null.
  paths.GetPath("used");
  EXPECT_EQ(paths.GetRandomPath(SeaPathType::monster)->id, "fresh");
  int uses = 2;
  while (paths.GetRandomPath(SeaPathType::monster))
    ++uses;
  EXPECT_EQ(uses, 20);
}

TEST_F(BattleMapTest, AnEffectKeepsItsIdWhileItLives) {
  BattleMapEffectMgr& effects = *map->_mgrEffect;
  const Ref<SceneObject> first = Spawn("{}");
  const Ref<SceneObject> second = Spawn("{}");
  effects.AddEffectAtUnit(*first, "glow");
  // While the first effect lives it keeps the id, and this call does not replace it.
  effects.AddEffectAtUnit(*second, "glow");
  EXPECT_EQ(effects.GetEffectFromId("glow"), first);

  Destroy(first);
  Step();
  effects.AddEffectAtUnit(*second, "glow");
  // Frees the id and destroys the object too.
  effects.DelEffect("glow");
  Step();
  EXPECT_FALSE(second);
  EXPECT_THROW(effects.GetEffectFromId("glow"), Error);

  // Without an id it is registered under a made-up one.
  effects.AddEffectAtUnit(*Spawn("{}"), "");
  EXPECT_THAT([&] { effects.GetEffectFromId(""); }, Fails("not find  ID"));
}

}  // namespace

}  // namespace velkor
