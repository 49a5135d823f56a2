/*
 * Sails the player's ship along straight tracks and checks what may steer it, what ends a ride on
 * an ocean current and how other ships follow it. Locks and rides both take the steering away, so
 * several tests combine them to see when it returns. Followers are measured by their distance
 * along the track once the ship has had time to arrive. The rest covers task arrows, refused input
 * and what a hidden ship touches.
 */
#include "sea/entities/move/ship_fllow_ai.h"
#include "sea/entities/move/ship_move.h"
#include "sea/entities/ships/fleet_controller.h"
#include "sea/map/route/battle_map_player_ship_drag.h"
#include "tests/support/sea_fixture.h"

namespace velkor {
namespace {

class PlayerShipTest : public SeaTest {
 protected:
  /// East from the origin, with a point every tenth of a unit.
  void SailEast(int points) {
    std::vector<Vector3> way;
    for (int i = 0; i < points; ++i) {
      // Fifty points thus end at x = 4.9, not 5.
      way.push_back(kRight * (0.1f * static_cast<float>(i)));
    }
    player->shipMove->Move(way, 0);
  }
};

TEST_F(PlayerShipTest, SteersAgainWhenItsLastLockGoes) {
  player->Freeze(true, 5);
  // Locks are kept by key, not counted: 5 is taken twice and released once, after which 7 alone
  // holds the ship.
  player->Freeze(true, 5);
  player->Freeze(true, 7);
  player->Freeze(false, 5);
  EXPECT_FALSE(player->shipDrag->IsEnabled());
  player->Freeze(false, 7);
  EXPECT_TRUE(player->shipDrag->IsEnabled());
}

TEST_F(PlayerShipTest, AFreezeDuringARideGivesNoSteeringBack) {
  player->MoveOnOceanCurrent();
  player->Freeze(true, 5);
  player->Freeze(false, 5);
  // The ride took the steering away too, so releasing the last lock is not enough to return it.
  EXPECT_FALSE(player->shipDrag->IsEnabled());
  player->StopMoveOnOceanCurrent();
  EXPECT_TRUE(player->shipDrag->IsEnabled());
}

TEST_F(PlayerShipTest, AnIslandEndsARideButNotItsSpeed) {
  AddLand({2, 0, 0}, {1, 1});
  player->MoveOnOceanCurrent();
  player->SetSpeedAcce(1);
  SailEast(50);
  Step(20);
  EXPECT_TRUE(player->actoMove);
  Step(20);
  // The land around x = 2 has been met by now, which ends the ride and gives the steering back.
  // The raised speed stays.
  EXPECT_TRUE(!player->actoMove && player->shipDrag->IsEnabled());
  EXPECT_EQ(player->shipMove->speed, 2);
}

TEST_F(PlayerShipTest, BeingPutElsewhereEndsARideButNoLock) {
  player->MoveOnOceanCurrent();
  player->Freeze(true, 5);
  player->SetShipPosition({3, 3, 0});
  // The ride is over, but lock 5 still withholds the steering.
  EXPECT_FALSE(player->actoMove || player->shipDrag->IsEnabled());
}

TEST_F(PlayerShipTest, ATaskArrowMovesOnToTheNextMatch) {
  const SceneObject& arrow = *player->objIndicate[0];
  AddFloating("near", {0, 2, 0}, R"({"Flotage": {}})");
  AddFloating("far", {-4, 0, 0}, R"({"Flotage": {}})");
  map->SetTaskIndicateTargetFloat(0, "f", "");
  Step();
  // Both things match, and the nearer one wins: 2 away, straight up.
  EXPECT_EQ(arrow.GetTransform().Right(), kUp);

  map->DelFloat("near");
  // The arrow need not turn at once; about a second of steps is allowed for it to find the next
  // match.
  Step(62);
  EXPECT_EQ(arrow.GetTransform().Right(), -kRight);
  EXPECT_TRUE(arrow.IsActive());
  JumpTo({-3.5f, 0, 0});
  // With the target 0.5 away there is nothing left to point at.
  EXPECT_FALSE(arrow.IsActive());

  EXPECT_THAT([&] { map->HideTaskIndicate(4); }, Fails("task type 4"));
}

TEST_F(PlayerShipTest, AMissingModelLeavesTheShipAsItWas) {
  const Ref<SceneObject> model = player->mode;
  map->CreatPlayerShip("", "raft", {3, 3, 0}, 9, false);
  Step();
  EXPECT_EQ(log.Take(LogLevel::Error, "舰船模型为空"), 1);
  // Clears further errors about the model without fixing their number.
  log.Take(LogLevel::Error, "raft");
  EXPECT_TRUE(player && model);
  // Still at the origin: the position passed along with the missing model is ignored as well.
  EXPECT_EQ(player->WorldPosition(), Vector3());
}

TEST_F(PlayerShipTest, ASpeedThatIsNoNumberIsRefused) {
  for (const float speed : {std::nanf(""), INFINITY}) {
    EXPECT_THROW(map->CreatPlayerShip("", kModel, {}, speed, false), Error);
    EXPECT_THROW(map->SetPlayerShipSpeedBouns(speed), Error);
  }
  // Would also fail for a stored NaN, which does not equal itself.
  EXPECT_EQ(player->shipMove->Speed(), player->speed);
}

TEST_F(PlayerShipTest, FollowersAddedAndRemovedInOneFrameFormAChain) {
  for (int i = 0; i < 4; ++i) {
    map->AddFllowShip("dinghy", "");
  }
  // Removed before a single step has run, so two of the four remain.
  map->RemoveFllowShip("");
  map->RemoveFllowShip("");
  Step();
  SailEast(31);
  StepSeconds(6);
  ASSERT_EQ(player->allShipFllow.size(), 2u);
  // The ship stops at x = 3, and the followers lie 0.5 apart behind it.
  EXPECT_NEAR(player->allShipFllow[0]->GetTransform().Position().x, 2.5f, 0.05);
  EXPECT_NEAR(player->allShipFllow[1]->GetTransform().Position().x, 2, 0.05);
}

TEST_F(PlayerShipTest, AColumnKeepsItsSpacingOverALongTrackAndSetsOffTraps) {
  const Ref<FleetController> fleet = SceneObject::Create("Fleet")->AddComponent<FleetController>();
  // Harmless on an empty fleet. One follower is then added before there is a leader and one after,
  // and both must end up in the same column.
  fleet->RemoveFollowShip();
  fleet->AddFollowShip("ShipModel", kModel);
  Step();
  fleet->SetLeader(player->Owner());
  fleet->AddFollowShip("ShipModel", kModel);
  player->SetSpeed(5);
  SailEast(300);
  StepSeconds(8);

  const auto ships = SceneObject::FindAll<FleetShip>();
  // 300 points are 29.9 long, which speed 5 covers well within 8 s. The tolerance is just over one
  // point of the track.
  EXPECT_NEAR(player->DistanceTo(*ships.at(0)), 1.5f, 0.11);
  EXPECT_NEAR(ships.at(0)->DistanceTo(*ships.at(1)), 1.5f, 0.11);

  // Laid under the last follower, far from the player, so the follower must have sprung it.
  AddFloating("net", ships[1]->WorldPosition(), R"({"CircleCollider": {}, "TrapFlotage": {}})");
  Step(2);
  EXPECT_EQ(TakeReports(), Reports{"25 f net 1"});
}

TEST_F(PlayerShipTest, ALateFollowerJoinsItsSpacingBehindAndReportsAMonstersTouch) {
  const Ref<FleetController> fleet = SceneObject::Create("Fleet")->AddComponent<FleetController>();
  fleet->SetLeader(player->Owner());
  fleet->AddFollowShip("ShipModel", kModel);
  player->SetSpeed(5);
  SailEast(100);  // A hundred points recorded.
  StepSeconds(3);
  fleet->AddFollowShip("ShipModel", kModel);
  const auto ships = SceneObject::FindAll<FleetShip>();
  ASSERT_EQ(ships.size(), 2u);
  // Checked without a step in between, as the follower is placed when it is added. Two gaps of 1.5
  // are 30 points, and 100 - 30 = 70.
  EXPECT_NEAR(ships[1]->WorldPosition().x, 7, 0.001);  // On point 70.

  map->AddMonster("m", "a", "", 0, false, 0, ships[1]->WorldPosition(), 0, kModel, 0);
  Step(2);
  const Reports reports = TakeReports();
  // Without this the loop below would pass on no reports at all.
  ASSERT_FALSE(reports.empty());
  for (const std::string& report : reports) {
    // The follower's own id stands where the player's ship would be "self".
    EXPECT_EQ(report, fmt::format("24 {} a -1", ships[1]->soleID));
  }
}

TEST_F(PlayerShipTest, StoppingDuringARideOnlyPausesIt) {
  for (const bool isRiding : {true, false}) {
    SCOPED_TRACE(isRiding);
    if (isRiding) player->MoveOnOceanCurrent();
    SailEast(50);
    Step();
    map->PlayerStopMove();
    Step();
    EXPECT_FALSE(player->shipMove->startMove);
    // The track is kept during a ride, so that it can go on, and dropped otherwise.
    EXPECT_EQ(player->shipMove->pathPoints.size(), isRiding ? 50u : 0u);
    EXPECT_EQ(player->actoMove, isRiding);
    player->StopMoveOnOceanCurrent();
  }
}

TEST_F(PlayerShipTest, AHiddenShipStillLeavesWhatItTouchedButTouchesNothingNew) {
  constexpr char kBottle[] = R"({"CircleCollider": {"radius": 0.5}, "DriftBottle": {"type": 3}})";
  AddFloating("here", {2, 0, 0}, kBottle);
  AddFloating("there", {-2, 0, 0}, kBottle);
  JumpTo({2, 0, 0});
  EXPECT_EQ(TakeReports(), Reports{"11 f here 3"});
  player->Hide();
  Step();
  // Hiding ends the contact and reports it like a departure.
  EXPECT_EQ(TakeReports(), Reports{"13 f here 3"});
  JumpTo({-2, 0, 0});
  EXPECT_EQ(TakeReports(), Reports{});
  player->Reset();
  Step();
  // Shown again, the ship touches what it already lies on, without having to move.
  EXPECT_EQ(TakeReports(), Reports{"11 f there 3"});
}

}  // namespace
}  // namespace velkor
