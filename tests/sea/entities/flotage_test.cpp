/*
 * Puts floating things on a sea map, moves the player's ship around them and compares the reports
 * that result. Add places one kind of thing under the id x, and Approach sets the ship at a
 * distance from it and collects what was reported. A report such as "11 f x 9" carries a code, the
 * id and the type given in Add. Things that act later, such as whirlpools and kegs, are followed
 * by stepping the clock.
 */
#include "sea/entities/flotage/flotage.h"

#include "sea/entities/move/ship_move.h"
#include "sea/entities/ships/monster.h"
#include "sea/map/registries/battle_map_flotage_mgr.h"
#include "tests/support/sea_fixture.h"

namespace velkor {
namespace {

constexpr Vector3 kSpot{5, 0, 0};

class FlotageTest : public SeaTest {
 protected:
  /// Of kind 9, with a main circle of radius 0.5.
  Ref<Flotage> Add(const std::string& kind, const std::string& fields = "", Vector3 at = kSpot) {
    // The fields are spliced in right after the type, so they must start with a comma. Doubled
    // braces are fmt's escape for single ones.
    return AddFloating("x", at,
                       fmt::format(R"({{
      "CircleCollider": {{}}, "{}": {{"type": 9 {}}},
      "children": [{{"name": "Outer", "CircleCollider": {{"radius": 2}}}}]
    }})",
                                   kind, fields));
  }

  Reports Approach(float distance) {
    // The ship comes to lie to the left of the spot, so a distance of 5 is the origin.
    JumpTo(kSpot - kRight * distance);
    return TakeReports();
  }
};

TEST_F(FlotageTest, EachKindReportsItsOuterAndItsMainCircle) {
  // Names the child with radius 2 as the outer circle, for the kinds that are told which one it
  // is.
  const std::string outer = R"(, "bigCircleCollider2D": "Outer")";
  const struct {
    const char* kind;
    std::string fields;
    Reports atOuter;
    Reports atMain;
    bool haltsTheShip = false;
  } cases[] = {
      {"DriftBottle", "", {}, {"11 f x 9"}},
      {"Shipwrecks", "", {}, {"11 f x 9"}, true},
      {"FishArea", "", {}, {"11 f x 9"}, true},
      {"FruitArea", "", {}, {"11 f x 9"}, true},
      {"AgaArea", "", {"11 f x 9"}, {"11 f x 9", "11 f x 9"}, true},
      {"Poseidon", "", {"11 f x 9"}, {"11 f x 9"}},
      {"SeaTaskPoint", "", {"22 f x -1"}, {"11 f x 9", "22 f x -1"}},
      {"TrapFlotage", outer, {"25 f x 2"}, {"25 f x 1"}},
      {"SeaSundries", outer, {"23 f x 2"}, {"23 f x 1"}},
      {"CampInformation", outer, {"19 f x 9"}, {"11 f x 9", "21 f x 9"}},
      {"CampNode", "", {"19 f x 9"}, {"19 f x 9"}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.kind);
    Add(expected.kind, expected.fields);
    // The kind before may have halted the ship, which would spoil the startMove check for this
    // one.
    player->Resume();
    // 1.5 lies within the outer radius of 2 but outside the main circle of 0.5.
    EXPECT_EQ(Approach(1.5f), expected.atOuter);
    EXPECT_EQ(Approach(0.5f), expected.atMain);
    EXPECT_EQ(player->shipMove->startMove, !expected.haltsTheShip);
    // Leaving gives one report for each of the two circles.
    EXPECT_EQ(Approach(5), (Reports{"13 f x 9", "13 f x 9"}));
    // The next kind uses the same id, so this one has to be gone first.
    map->DelFloat("x");
    Step();
  }
}

TEST_F(FlotageTest, AWhirlpoolDrawsTheShipInAndKeepsIt) {
  Add("Vortex");
  // Being caught is reported at the end of the pull, not at the first touch: nothing after 3 s,
  // then code 11 after 4 s, with the ship at the centre, hidden and locked.
  EXPECT_THAT(Approach(0.7f), testing::Not(testing::Contains("11 f x 9")));
  EXPECT_NEAR(Distance(player->WorldPosition(), kSpot), 0.7f, 0.02);
  StepSeconds(3);
  EXPECT_THAT(TakeReports(), testing::Not(testing::Contains("11 f x 9")));
  StepSeconds(1);
  EXPECT_EQ(TakeReports(), Reports{"11 f x 9"});
  EXPECT_NEAR(Distance(player->WorldPosition(), kSpot), 0, 0.01);
  EXPECT_TRUE(player->hidePlayerShip);
  EXPECT_EQ(player->allFreezeStage.Held(), std::set{Flotage::kCaptureLock});
}

TEST_F(FlotageTest, ATreasureFliesToTheShipFromAnySide) {
  const struct {
    Vector3 from;
    Vector3 ship;
    Vector3 halfWay;
  } cases[] = {
      {{3, 0, 0}, {}, {1.5f, 0.2f, 0}},
      {{0, 3, 0}, {}, {0, 1.5f, 0}},
      // So far out, the squares of the coordinates would leave a float no digits for the arc.
      {{600, 0, 0}, {603, 0, 0}, {601.5f, 0.2f, 0}},
  };
  for (const auto& flight : cases) {
    JumpTo(flight.ship);
    const Ref<Flotage> treasure = Add("TreasureTrove", "", flight.from);
    // Taking a treasure off the map starts its flight instead of destroying it at once, so the ref
    // stays valid until it arrives. After 25 steps it is half way, 0.2 above the line on a level
    // flight, and by 52 steps it is gone.
    map->DelFloat("x");
    Step(25);
    EXPECT_NEAR(Distance(treasure->WorldPosition(), flight.halfWay), 0, 1e-3);
    Step(27);
    EXPECT_FALSE(treasure);
  }
}

TEST_F(FlotageTest, AMineGoesOffOnce) {
  const Ref<Flotage> mine = Add("SeaBomb");
  EXPECT_EQ(Approach(0), Reports{"24 x self 0"});
  EXPECT_FALSE(mine || SceneObject::Find("Torpedo_bomb"));

  // Lies on the far side from the player, so the monster alone can set it off. This time the
  // explosion leaves a Torpedo_bomb in the scene, and the report ends in 1 instead of 0.
  Add("SeaBomb", "", -kSpot);
  map->AddMonster("m", "a", "", 0, false, 0, -kSpot, 0, kModel, 0);
  Step(2);
  EXPECT_EQ(TakeReports(), Reports{"24 x a 1"});
  EXPECT_TRUE(SceneObject::Find("Torpedo_bomb"));
}

TEST_F(FlotageTest, AMineThatIsReplacedInItsReportSparesItsSuccessor) {
  Add("SeaBomb");
  // Runs in the midst of the mine's own report and puts a new mine under the same id. When the old
  // one goes on to remove itself, it must not take the new one by that id.
  answer = [&](SeaTriggerCode) {
    map->DelFloat("x");
    Add("SeaBomb", "", -kSpot);
  };
  Approach(0);
  EXPECT_EQ(map->DesigneeFloat("x")->WorldPosition(), -kSpot);
}

TEST_F(FlotageTest, AKegIsLitByLeavingItAndHitsEveryShipInReach) {
  const Ref<Flotage> keg = Add("SeaPowderKeg");
  map->AddMonster("m", "a", "", 0, false, 0, kSpot + kRight * 0.7f, 0, kModel, 0);
  Approach(0.7f);
  // Contact alone does not light the keg, however long it lasts.
  StepSeconds(4);
  Approach(1);
  StepSeconds(2);
  // Returning and leaving again must not restart the fuse. The keg goes off about 3 s after the
  // first departure, with the ship back within reach.
  Approach(0.7f);
  Approach(1);
  EXPECT_EQ(Approach(0.7f), Reports{});
  StepSeconds(1);
  EXPECT_THAT(TakeReports(), testing::UnorderedElementsAre("24 x self 0", "24 x a 1"));
  EXPECT_FALSE(keg);
}

TEST_F(FlotageTest, CargoOutsideAMonsterIsLoggedAndStillListed) {
  Spawn(R"({"StrandedShip": {"soleID": "stray"}})");
  Step();
  EXPECT_EQ(log.Take(LogLevel::Error, "is not part of a monster"), 1);
  // The error does not keep the cargo from being registered under its id.
  EXPECT_TRUE(map->DesigneeFloat("stray"));
}

TEST_F(FlotageTest, AWhirlpoolStartsItsSpiralWhereTheShipTouchesIt) {
  // The first two sides are opposite yet have the same ratio of y to x, so an angle taken from the
  // ratio alone would confuse them.
  for (const Vector3 side :
       {Vector3(0.4f, 0.4f, 0), Vector3(-0.4f, -0.4f, 0), Vector3(0.4f, -0.4f, 0)}) {
    SCOPED_TRACE(side.x * 10 + side.y);
    Add("Vortex");
    JumpTo(kSpot + side);
    EXPECT_LT(Angle(player->WorldPosition() - kSpot, side), 15);
    EXPECT_NEAR(Distance(player->WorldPosition(), kSpot), side.Length(), 0.03);
    map->DelFloat("x");
    // Frees the ship from the capture, so that the next side starts with one that can be caught
    // again.
    map->FreezePlayer(false, Flotage::kCaptureLock);
    player->Reset();
    Step();
  }
}

TEST_F(FlotageTest, OnlyItsOwnMoverIsHeldAndEachLockNeedsItsRelease) {
  constexpr char kMoving[] = R"({"CircleCollider": {}, "ShipMove": {"speed": 1}, "Flotage": {}})";
  const Ref<Flotage> own = AddFloating("own", {0, 3, 0}, kMoving);
  AddFloating("still", {0, 5, 0}, R"({"CircleCollider": {}, "Flotage": {}})");
  const Ref<Flotage> moved = AddFloating("moved", {0, -3, 0}, R"({"Flotage": {}})");
  map->AddPath("drift", 63, {{0, -3, 0}, {3, -3, 0}, {6, -3, 0}});
  // Lets the things start before "moved" is given its path, and with it a mover.
  Step();
  map->SetFlotageToMove("moved", "drift", 0, 1);
  own->moveOnPath->Move({{0, 3, 0}, {9, 3, 0}}, 0);
  Step();

  map->FreezeAllFlotage(true, 3);
  map->FreezeAllFlotage(true, 5);
  // Lock 5 is still held, so "own" must stay put. "still" has no mover, and the freeze has to cope
  // with that.
  map->FreezeAllFlotage(false, 3);
  const Vector3 held = own->WorldPosition();
  const Vector3 carried = moved->WorldPosition();
  Step(5);
  EXPECT_EQ(own->WorldPosition(), held);
  EXPECT_NE(moved->WorldPosition(), carried);  // Added after its start: not its own.

  map->FreezeAllFlotage(false, 5);
  Step(5);
  EXPECT_NE(own->WorldPosition(), held);
}

TEST_F(FlotageTest, AKegArmedFromTheStartGoesOffUntouched) {
  const Ref<Flotage> keg = Add("SeaPowderKeg", R"(, "startUp": true, "delayTime": 2)");
  StepSeconds(1.9);
  // Armed without a touch, the fuse of 2 s has not run out at 1.9 s but has at 2.1 s. The ship is
  // 5 away, so nothing is reported.
  EXPECT_TRUE(keg);
  StepSeconds(0.2);
  EXPECT_FALSE(keg);
  EXPECT_EQ(TakeReports(), Reports{});
}

TEST_F(FlotageTest, AnExplosionWithoutItsEffectStillReportsAndGoes) {
  const Ref<Flotage> keg =
      Add("SeaPowderKeg", R"(, "startUp": true, "delayTime": 0.5, "effectName": "gone")");
  const Ref<Flotage> mine = Add("SeaBomb", R"(, "effectName": "gone")", -kSpot);
  map->AddMonster("m", "a", "", 0, false, 0, -kSpot, 0, kModel, 0);
  JumpTo(kSpot);
  StepSeconds(1);
  EXPECT_THAT(TakeReports(), testing::UnorderedElementsAre("24 x self 0", "24 x a 1"));
  EXPECT_FALSE(keg || mine);
  // One error for each explosion; neither the reports nor the removals depend on the effect.
  EXPECT_EQ(log.Take(LogLevel::Error, "gone"), 2);
}

TEST_F(FlotageTest, APoseidonStaysAsItWasMadeEvenWhenHidden) {
  map->_mgrFlotage->CreatSeaFlotage(*Spawn(R"({"CircleCollider": {}, "Poseidon": {"type": 9}})"),
                                    "f", "", kSpot, true);
  Step();
  const Ref<Flotage> poseidon = map->DesigneeFloat("");
  ASSERT_TRUE(poseidon);
  // Active although true was passed as the last argument, and the report below still carries the
  // type 9 of its own JSON.
  EXPECT_TRUE(poseidon->Owner().IsActive());
  EXPECT_EQ(Approach(0.5f), Reports{"11 f  9"});
}

}  // namespace
}  // namespace velkor
