/*
 * Drives sea ships frame by frame and checks their states, positions and numbered reports. A test
 * sets ships down through the map, moves the player with JumpTo, lets time pass with Step or
 * StepSeconds, then compares what TakeReports hands over and empties. A contact report holds code,
 * id, sole name and a last number, as in "4 m a 0". Reports pile up between calls, so earlier ones
 * must be taken before a later check.
 */
#include "platform/canvas/image.h"
#include "sea/entities/ai/telegram.h"
#include "sea/entities/grid/grid_manager.h"
#include "sea/entities/ships/monster.h"
#include "sea/entities/ships/npc_ship_info.h"
#include "sea/entities/ships/off_line_player.h"
#include "sea/entities/ships/trade_player.h"
#include "tests/support/sea_fixture.h"

namespace velkor {
namespace {

constexpr int kHostile = 0;
constexpr int kAnyTraffic = 63;

class SeaNpcTest : public SeaTest {
 protected:
  SeaNpcTest() { map->AddPath("lane", kAnyTraffic, {{5, 0, 0}, {5, 2, 0}, {5, 4, 0}}); }

  // Without a path the ship rests at the given position in OddStage; with one, loop type 2 starts
  // it at a point of the path instead.
  Ref<Monster> AddMonster(const std::string& sole, Vector3 position, const std::string& path = "",
                          int attitude = kHostile) {
    return map->AddMonster("m", sole, path, 2, false, 2, position, attitude, kModel, 0);
  }
  Ref<OffLinePlayer> AddRival(float speed) {
    return map->AddOffLinePlayer("o", "rival", speed, kModel, kHostile, "lane", false);
  }
  Ref<TradePlayer> AddConvoy() { return map->AddTradePlayerr("t", "convoy", 1, kModel, {kModel}); }
  // An empty target name stands for the player.
  void Pursue(const std::string& sole) { map->SetNpcPursuTarget(sole, 1, true, "", 0); }
};

TEST_F(SeaNpcTest, PursuesRoundAnIslandAndThenFindsItsWayBack) {
  // The island covers x 2 to 3 and y -2 to 2, between the lane and the player.
  AddLand({2.5f, 0, 0}, {1, 4});
  const Ref<Monster> monster = AddMonster("a", {}, "lane");
  Step();
  JumpTo({0, 0.5f, 0});
  Pursue("a");
  const AI::GridManager& grid = AI::GridManager::GetInstance();
  // Contact sets pause and ends the loop; 600 frames of 0.02 seconds cap the wait at 12 seconds.
  for (int frame = 0; frame < 600 && !monster->moveOnPath->pause; ++frame) {
    Step();
    // The ship may cut into the island by one cell's width at the sides and by 0.2 at the ends,
    // but no deeper.
    const Vector3 offLand = monster->WorldPosition() - Vector3(2.5f, 0, 0);
    ASSERT_TRUE(std::abs(offLand.x) > 0.5f - grid.Width() || std::abs(offLand.y) > 1.8f);
  }
  EXPECT_EQ(TakeReports(), (Reports{"4 m a 0", "1 m a 0"}));

  // The contact left the ship paused, so it is resumed before the pursuit ends. The search for the
  // lane then starts at once, before another frame.
  map->Resume("a");
  map->SetNpcPursuTarget("a", 1, false, "", 0);
  EXPECT_EQ(monster->currentState, "SearchPathState");
  StepSeconds(8);
  EXPECT_EQ(monster->currentState, "CruisingState");
  EXPECT_NEAR(monster->WorldPosition().x, 5, 0.01);
}

TEST_F(SeaNpcTest, AStuckPursuerTriesAgainOnSeaTime) {
  // At 20 units long the island leaves no way round, so the pursuer falls back to OddStage.
  AddLand({2.5f, 0, 0}, {1, 20});
  const Ref<Monster> monster = AddMonster("a", {5, 0, 0});
  JumpTo({1, 0, 0});
  Pursue("a");
  StepSeconds(6);
  EXPECT_EQ(monster->currentState, "OddStage");

  // The player can be reached now, but the wait for the next try runs on sea time, so six paused
  // seconds bring no retry.
  JumpTo({8, 3, 0});
  map->SetSeaPause(true);
  StepSeconds(6);
  EXPECT_EQ(monster->currentState, "OddStage");
  map->SetSeaPause(false);
  StepSeconds(5);
  EXPECT_EQ(monster->currentState, "PursueState");
  // Pursuing again, the ship still holds its place until Resume.
  EXPECT_EQ(monster->WorldPosition(), Vector3(5, 0, 0));
  map->Resume("a");
  Step(5);
  EXPECT_GT(monster->WorldPosition().x, 5);
}

TEST_F(SeaNpcTest, ShortPathsAndUnknownStatesAreHarmless) {
  map->AddPath("none", 16, {});
  const Ref<Monster> monster = AddMonster("a", {5, 0, 0});
  monster->SetFSM("Dancing");
  EXPECT_EQ(monster->previousState, "");
  map->SetMonsterPath("a", "none", false, 1, 2);
  map->SetMonsterPath("a", "none", true, 1, 0);
  EXPECT_EQ(monster->currentState, "OddStage");
  // The call must fail as a whole and leave no ship b on the map.
  EXPECT_THAT([&] { map->AddDynamicMonster("m", "b", "none", 1, 1, 0, kModel); },
              Fails("has no points"));
  EXPECT_FALSE(map->DesigneeMonster("b"));
}

TEST_F(SeaNpcTest, StartsAsItsLoopTypeAndStartPointSay) {
  constexpr int kWander = 5;
  const struct {
    int moveType;
    int pathIndex;
    const char* state;
    Vector3 start;
  } cases[] = {
      {2, 0, "CruisingState", {5, 0, 0}},
      {2, 2, "CruisingState", {5, 4, 0}},
      {2, 3, "CruisingState", {5, 0, 0}},  // No such point: the first.
      {kWander, 2, "WanderState", {1, 1, 0}},
  };
  int made = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pathIndex);
    const std::string sole = "s" + std::to_string(made++);
    // Speed 0 pins each ship to its start, so the frame that picks the state cannot shift it.
    // Index 2 is the lane's third point, {5, 4, 0}; a wanderer keeps the position it was given.
    const Ref<Monster> monster = map->AddMonster("m", sole, "lane", c.moveType, false, 0, {1, 1, 0},
                                                 kHostile, kModel, c.pathIndex);
    Step();
    EXPECT_EQ(monster->currentState, c.state);
    EXPECT_EQ(monster->WorldPosition(), c.start);
  }
}

TEST_F(SeaNpcTest, HidingRemembersWhetherTheShipWasUnderWay) {
  const Ref<Monster> monster = AddMonster("a", {5, 0, 0}, "lane");
  Step();
  monster->Hide();
  monster->Reset();
  const Vector3 before = monster->WorldPosition();
  Step(5);
  EXPECT_NE(monster->WorldPosition(), before);

  // Hidden while frozen, the ship comes back with lock 0 on it as well, so releasing lock 3 alone
  // does not set it going.
  monster->Freeze(true, 3);
  monster->Hide();
  monster->Reset();
  monster->Freeze(false, 3);
  const Vector3 held = monster->WorldPosition();
  Step(5);
  EXPECT_EQ(monster->WorldPosition(), held);  // Lock 0 holds it.
  monster->Freeze(false, 0);
  Step(5);
  EXPECT_NE(monster->WorldPosition(), held);
}

TEST_F(SeaNpcTest, EndingAPursuitWhileSearchingLeavesTheShipIdle) {
  const Ref<Monster> monster = AddMonster("a", {1, 1, 0}, "lane");
  map->SetMonsterPath("a", "lane", true, 2, 0);
  EXPECT_EQ(monster->currentState, "SearchPathState");
  // The state takes the telegram and searches again, but the ship answers false.
  EXPECT_FALSE(monster->HandleMessage({"x", "a", message_type::msg_Resume}));
  EXPECT_EQ(monster->currentState, "SearchPathState");
  // In the island test, ending the pursuit after contact starts a search; here the ship is
  // searching already and goes idle instead.
  monster->SetNpcPursue(false, nullptr);
  EXPECT_EQ(monster->currentState, "IdleState");
}

TEST_F(SeaNpcTest, ASpeedThatIsNoNumberMakesNoShip) {
  const Ref<Monster> monster = AddMonster("a", {5, 0, 0}, "lane");
  for (const float speed : {std::nanf(""), -INFINITY}) {
    const std::function<void()> commands[] = {
        [&] { map->AddMonster("m", "b", "lane", 2, false, speed, {}, kHostile, kModel, 0); },
        [&] { map->AddOffLinePlayer("o", "c", speed, kModel, kHostile, "lane", false); },
        [&] { map->AddTradePlayerr("t", "d", speed, kModel, {}); },
        [&] { map->SetNpcSpeed("a", speed); },
    };
    for (const auto& command : commands) {
      EXPECT_THROW(command(), Error);
    }
  }
  Step();
  EXPECT_FALSE(map->DesigneeMonster("b") || map->DesigneeOffLinePlayer("c"));
  EXPECT_FALSE(SceneObject::Find("t"));
  // The refused SetNpcSpeed must leave the old speed standing.
  EXPECT_EQ(monster->moveOnPath->speed, 2);
}

TEST_F(SeaNpcTest, AMonstersGaugeFillsAsThePlayerNears) {
  const Ref<Monster> monster = AddMonster("a", {5, 0, 0});
  JumpTo({5 - 1.16f, 0, 0});
  // At 0.86 units the gauge is half full. The jumps make up one visit to the alert ring, hence one
  // entry, 4, and one exit, 5.
  JumpTo({5 - 0.86f, 0, 0});
  EXPECT_NEAR(monster->shipInfo->imgAlert->FillAmount(), 0.5f, 1e-3);
  JumpTo({});
  EXPECT_EQ(TakeReports(), (Reports{"4 m a 0", "5 m a 0"}));
}

TEST_F(SeaNpcTest, AlertDistancesReportEachCrossingOnceUnlessThePlayerIsHidden) {
  AddMonster("a", {5, 0, 0});
  // The player is 5 units away, inside 6, so "far" reports while it is being set, and its answer
  // adds "near" in the middle of that report.
  answer = [&](SeaTriggerCode) {
    if (TakeReports() == Reports{"7 far a 0"}) map->SetShipAlertValue("a", "near", 3);
  };
  map->SetShipAlertValue("a", "far", 6);
  // The answer calls TakeReports itself and would swallow the reports checked below.
  answer = nullptr;
  JumpTo({3, 0, 0});
  EXPECT_EQ(TakeReports(), Reports{"7 near a 0"});

  // Going from 2 to 5 units away crosses "near" while hidden, and Reset does not make up for it.
  // At 7 units only "far" reports, with 1 for outside.
  player->Hide();
  JumpTo({});
  player->Reset();
  JumpTo({-2, 0, 0});
  EXPECT_EQ(TakeReports(), Reports{"7 far a 1"});
}

TEST_F(SeaNpcTest, ASunkMonsterIsReportedOnceAndLeavesABox) {
  const Ref<Monster> monster = AddMonster("a", {5, 0, 0});
  // A Ref turns false once its object is destroyed, so this copy shows the panel going while the
  // ship is still there.
  const Ref<NpcShipInfo> panel = monster->shipInfo;
  // Kills the ship again from within its own death report, which must not bring a second one.
  answer = [&](SeaTriggerCode) { monster->Death(true); };
  map->KillDesigneeMonster("a", true);
  JumpTo({5, 0, 0});
  EXPECT_EQ(TakeReports(), Reports{"3 m a 1"});
  EXPECT_FALSE(panel);

  StepSeconds(2.1);
  EXPECT_TRUE(monster && SceneObject::Find("rewardBox"));
  StepSeconds(1);
  EXPECT_FALSE(monster);
}

TEST_F(SeaNpcTest, ShipsReportTouchingEachOthersBodies) {
  AddMonster("a", {5, 0, 0});
  AddMonster("b", {7, 0, 0});
  Step(2);
  EXPECT_EQ(TakeReports(), Reports{});
  // One unit apart the bodies touch, two units apart they did not. Each ship reports the other, in
  // no fixed order.
  map->DesigneeMonster("b")->GetTransform().SetPosition({6, 0, 0});
  Step(2);
  EXPECT_THAT(TakeReports(), testing::UnorderedElementsAre("16 a b -1", "16 b a -1"));
}

TEST_F(SeaNpcTest, AnOfflinePlayerChasesAndGivesUpByDistance) {
  // Speed 0 keeps the rival at {5, 0, 0}, so the player alone sets the distance: 3 is too far to
  // start a chase, 1.9 starts it and 4.1 ends it.
  const Ref<OffLinePlayer> rival = AddRival(0);
  JumpTo({2, 0, 0});
  EXPECT_EQ(rival->currentState, "CruisingState");
  JumpTo({3.1f, 0, 0});
  EXPECT_EQ(rival->currentState, "PursueState");
  JumpTo({0.9f, 0, 0});
  EXPECT_EQ(rival->currentState, "SearchPathState");
  EXPECT_EQ(TakeReports(), Reports{"17 o rival -1"});
}

TEST_F(SeaNpcTest, FriendlyShipsReportTheirContactsButNeverHaltOrChase) {
  constexpr int kFriendly = 1;
  const struct {
    const char* kind;
    std::function<Ref<SeaNpc>()> add;
    // Monsters end their contact reports with 0 and their death with 1, the other two kinds with 1
    // and 2.
    Reports reports;
  } cases[] = {
      {"monster",
       [&] {
         return AddMonster("a", {5, 0, 0}, "", kFriendly);
       },
       {"4 m a 0", "1 m a 0", "5 m a 0", "3 m a 1"}},
      {"offline player",
       [&] { return map->AddOffLinePlayer("o", "a", 0, kModel, kFriendly, "lane", false); },
       {"4 o a 1", "1 o a 1", "5 o a 1", "3 o a 2"}},
      {"trade ship",
       [&] {
         // With no escort models the ship sails alone and reports the alert ring but no touch; in
         // the convoy test report 1 comes from touching an escort.
         const Ref<TradePlayer> trader = map->AddTradePlayerr("t", "a", 0, kModel, {});
         trader->attitude = kFriendly;
         return trader;
       },
       {"4 t a 1", "5 t a 1", "3 t a 2"}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.kind);
    JumpTo({-5, 0, 0});
    const Ref<SeaNpc> ship = expected.add();
    Step();
    TakeReports();
    // Gets the player under way, so that a halt on contact would show in startMove.
    player->Resume();
    for (const Vector3 place : {Vector3(4.2f, 0, 0), Vector3(5, 0, 0)}) {
      JumpTo(place);
    }
    EXPECT_TRUE(player->shipMove->startMove && !ship->moveOnPath->pause);
    EXPECT_NE(ship->currentState, "PursueState");
    JumpTo({9, 0, 0});
    ship->Death(true);
    EXPECT_EQ(TakeReports(), expected.reports);
    Step();
  }
}

TEST_F(SeaNpcTest, AnOfflinePlayerThatWasSwitchedOffCanReturn) {
  const Ref<OffLinePlayer> rival = AddRival(1);
  map->SwSeaNpc(false, "rival", 2);
  // The kill passes over a ship that is switched off, so it comes back alive.
  map->KillOfflinePlayer("rival");
  map->SwSeaNpc(true, "rival", 2);
  EXPECT_TRUE(rival->Owner().IsActive() && !rival->death);
}

TEST_F(SeaNpcTest, AConvoyFrozenAtOnceStaysUntilItsLastLockGoes) {
  const Ref<TradePlayer> trader = AddConvoy();
  // Both locks go on before the convoy's first frame and count separately: taking off 3 leaves 5
  // in force.
  map->FreezeAllTrader(true, 3);
  map->FreezeAllTrader(true, 5);
  Step(3);
  map->FreezeAllTrader(false, 3);
  Step(3);
  const Ref<ViceFleet> escort = trader->allViceFleet.at(0);
  // The escort lies 0.8 behind the lane's start. One second at speed 1 then brings it to -0.8 + 1
  // = 0.2.
  EXPECT_EQ(escort->WorldPosition(), Vector3(5, -0.8f, 0));

  map->FreezeAllTrader(false, 5);
  StepSeconds(1);
  EXPECT_NEAR(escort->WorldPosition().y, 0.2f, 0.03);

  // Touching the escort reports under the convoy's name and pauses lead ship and escort alike.
  JumpTo(escort->WorldPosition() - kUp * 0.3f);
  EXPECT_THAT(TakeReports(), testing::Contains("1 t convoy 1"));
  EXPECT_TRUE(trader->moveOnPath->pause && escort->moveOnPath->pause);
}

TEST_F(SeaNpcTest, AConvoyLeavesNothingBehindWheneverItIsKilled) {
  const int before = map->rootOfflinePlayer->ChildCount();
  // With 0 frames the kill comes before the convoy has lived through any frame; with 5 it is
  // already sailing.
  for (const int framesLived : {0, 5}) {
    AddConvoy();
    Step(framesLived);
    map->KillTrader("convoy");
    Step(2);
    EXPECT_EQ(TakeReports(), Reports{"3 t convoy 2"});
    EXPECT_EQ(map->rootOfflinePlayer->ChildCount(), before);
  }
}

TEST_F(SeaNpcTest, AFriendlyPursuerWaitsAlongsideUntilThePlayerMovesOn) {
  const Ref<Monster> monster = AddMonster("a", {5, 0, 0}, "", 1);
  JumpTo({3, 0, 0});
  Pursue("a");
  StepSeconds(3);
  // A friendly pursuer stops 0.3 short and sets wait, where the hostile one in the island test
  // goes on to contact and sets pause.
  EXPECT_NEAR(monster->DistanceTo(*player), 0.3f, 0.05f);
  EXPECT_TRUE(monster->moveOnPath->wait);

  JumpTo({3.15f, 0, 0});  // Not far enough to look again.
  StepSeconds(1);
  EXPECT_TRUE(monster->moveOnPath->wait);
  JumpTo({1.5f, 0, 0});
  StepSeconds(3);
  EXPECT_NEAR(monster->DistanceTo(*player), 0.3f, 0.05f);
}

TEST_F(SeaNpcTest, ATargetInTheSameCellIsApproachedOnAStraightLine) {
  // The ships are about 0.11 apart within one cell, so the path is just its two ends.
  const Ref<Monster> monster = AddMonster("a", {5.05f, 0.05f, 0});
  AddMonster("b", {5.12f, 0.13f, 0});
  Step();
  map->SetNpcPursuTarget("a", 1, true, "b", 1);
  StepSeconds(1.5);
  EXPECT_EQ(monster->moveOnPath->pathPoints.size(), 2u);
  EXPECT_EQ(monster->WorldPosition(), Vector3(5.12f, 0.13f, 0));  // Not the cell's centre.
}

TEST_F(SeaNpcTest, AStayInAnAlertRingIsReportedOnceAFrame) {
  AddRival(0);
  JumpTo({4.2f, 0, 0});
  std::vector<std::string> stays;
  // Set only after the player has entered the ring, so that ten frames of staying give exactly ten
  // calls.
  map->SetTriggerCallback([&](int code, std::string key, std::string value, int) {
    if (SeaTriggerCode{code} == SeaTriggerCode::StayInAlert) stays.push_back(key + " " + value);
  });
  Step(10);
  EXPECT_EQ(stays, std::vector<std::string>(10, "o rival"));
}

}  // namespace
}  // namespace velkor
