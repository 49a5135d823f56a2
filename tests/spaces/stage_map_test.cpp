/*
 * Tests how a ship and its camera travel a route of checkpoints. `Init` turns the ids into a
 * sampled curve, and a move either jumps at once or hands a slice of the samples to `ShipMove`,
 * which sails them as the world steps. The tests then read positions and the events heard in Lua.
 * A completed sail is reported but a jump is not, so an empty `Heard()` means that no sail
 * arrived.
 */
#include "platform/core/curve.h"
#include "sea/entities/move/ship_move.h"
#include "spaces/stage_map/checkpoint_mgr.h"
#include "tests/spaces/space_fixture.h"

namespace velkor {
namespace {

/// The route runs along x: from 0 through "a", "b" and "c" at 4, 8 and 12 to 16.
class StageMapTest : public SpaceTest {
 protected:
  StageMapTest() {
    Install("seacheckpoint", {{"boat.json", R"({"CircleCollider": {"radius": 0.3}})"},
                              {"OceanMove.json", R"({"active": false, "OceanCurrent": {}})"}});
    // The camera's limit in x is 14, short of End at 16, so it stops before the ship does. While
    // it follows along x, its y and z stay at -1.
    map = Spawn(R"({
      "CheckpointMgr": {"checkpointRoot": ".", "birthPoint": ".", "endPoint": "End",
                        "shipMove": "Ship", "myCamera": "Camera", "rootSeaMixed": "."},
      "children": [
        {"name": "Camera", "Transform": {"localPosition": [0, -1, -1], "localRotation": [-45, 0, 0]},
         "Camera": {},
         "BattleMapCameraDrag": {"viewTarget": "/End", "smoothDragStart": false,
                                 "minPox": [-9, -9, 0], "maxPox": [14, 9, 0]}},
        {"name": "Ship", "ShipMove": {}},
        {"name": "a", "Transform": {"localPosition": [4, 0, 0]}, "Checkpoint": {"ID": "a"}},
        {"name": "b", "Transform": {"localPosition": [8, 0, 0]}, "Checkpoint": {"ID": "b"}},
        {"name": "c", "Transform": {"localPosition": [12, 0, 0]}, "Checkpoint": {"ID": "c"}},
        {"name": "End", "Transform": {"localPosition": [16, 0, 0]}}]})")
              ->GetComponent<sea::CheckpointMgr>();
    Step();
  }

  // Passes an unknown id and a repeated one; the route still runs once through a, b and c.
  void Init() { map->Init({"a", "nowhere", "b", "a", "c"}); }

  Ref<sea::CheckpointMgr> map;
};

// Samples 17 to 51 are the whole way from a to c, so b is passed without an event. At c, the last
// checkpoint, `MoveToNextCheckpoint` does nothing, and `MoveToEndPoint` covers the last 4 units.
TEST_F(StageMapTest, SailsTheSamplesBetweenCheckpointsAndOnToTheEnd) {
  const auto curve = SampleCurve({{}, {4, 0, 0}, {8, 0, 0}, {12, 0, 0}, {16, 0, 0}});
  Init();
  map->MoveToCheckpoint("a", 1, true);
  map->MoveToCheckpoint("c", 8, false);
  EXPECT_EQ(map->shipMove->pathPoints, std::vector(curve.begin() + 17, curve.begin() + 52));
  StepSeconds(2);
  map->MoveToNextCheckpoint(8, false);
  map->MoveToEndPoint(8, false);
  StepSeconds(1);
  EXPECT_THAT(PlaceOf("Ship"), IsAt(Vector3(16, 0, 0)));
  EXPECT_THAT(Eye(), IsAt(Vector3(14, -1, -1)));
  EXPECT_EQ(Heard(), "ReachedNextPoint c, ReachedNextPoint EndPoint");
}

// The first next checkpoint after `Init` is b, not a. Five steps into that sail a lies behind, so
// the call for it is refused.
TEST_F(StageMapTest, ARefusedBackwardMoveLeavesTheRunningOneAlone) {
  Init();
  map->MoveToNextCheckpoint(8, false);
  Step(5);
  map->MoveToCheckpoint("a", 8, false);
  StepSeconds(2);
  EXPECT_EQ(Heard(), "ReachedNextPoint b");
}

// The camera takes about a second to come back, so the ship is still at the start after 0.9. Its 4
// units at speed 8 then need half a second, which is over before 1.9.
TEST_F(StageMapTest, TheShipWaitsForADistantCameraEvenOneThatGlides) {
  Init();
  const Gesture fling{.delta = {-125, 0}, .picked = Named("End")};
  gestures.onDragStart(fling);
  gestures.onDrag(fling);
  gestures.onDragEnd(fling);
  map->MoveToCheckpoint("a", 8, false);
  StepSeconds(0.9);
  EXPECT_EQ(PlaceOf("Ship"), Vector3());
  StepSeconds(1);
  EXPECT_EQ(Heard(), "ReachedNextPoint a");
}

TEST_F(StageMapTest, AnImmediateMoveEndsARunningOrWaitingSail) {
  Init();
  map->MoveToCheckpoint("a", 1, false);
  Step(5);
  map->MoveToCheckpoint("b", 1, true);
  StepSeconds(2);
  EXPECT_THAT(PlaceOf("Ship"), IsAt(Vector3(8, 0, 0)));

  // This sail would start at x = 4 while the view is at 8, so it is still waiting for the camera
  // when the jump to c ends it.
  map->MoveToCheckpoint("a", "b", 1, false);
  map->MoveToCheckpoint("c", 1, true);
  StepSeconds(2);
  EXPECT_THAT(PlaceOf("Ship"), IsAt(Vector3(12, 0, 0)));
  EXPECT_THAT(Eye(), IsAt(Vector3(12, -1, -1)));
  EXPECT_EQ(Heard(), "");
}

TEST_F(StageMapTest, TheModelHidesInsideACheckpoint) {
  Init();
  const Ref<SceneObject> boat = map->CreatShipMode("SeaCheckpoint", "boat");
  map->MoveToCheckpoint("a", 1, true);
  Step(3);
  EXPECT_FALSE(boat->IsActive());
  map->MoveToNextCheckpoint(2, false);
  StepSeconds(1);
  EXPECT_TRUE(boat->IsActive());
}

// The 61 samples make 60 steps over three legs, 20 for each. So c is at sample 40, two thirds
// along, although its x of 12 is three quarters of the way.
TEST_F(StageMapTest, ARouteSkipsMissingIdsAndSpacesItsCheckpointsEvenly) {
  map->Init({"a", "nowhere", "c"});
  const auto curve = SampleCurve({{}, {4, 0, 0}, {12, 0, 0}, {16, 0, 0}});
  ASSERT_EQ(curve.size(), 61U);
  map->MoveToCheckpoint("a", 1, true);
  map->MoveToCheckpoint("c", 8, false);
  EXPECT_EQ(map->shipMove->pathPoints, std::vector(curve.begin() + 20, curve.begin() + 40));
  // No step runs between these two calls. The path to End still begins at c's sample, so c counts
  // as current once a sail to it is ordered, not when the ship arrives.
  map->MoveToCheckpoint("a", "c", 8, false);
  map->MoveToEndPoint(8, false);
  EXPECT_EQ(map->shipMove->pathPoints, std::vector(curve.begin() + 40, curve.end()));
  StepSeconds(2);
  EXPECT_EQ(Heard(), "ReachedNextPoint EndPoint");
}

TEST_F(StageMapTest, AMoveOfNoLengthOnlyBringsADistantCamera) {
  Init();
  Named("Camera")->GetTransform().SetPosition({5, -1, -1});
  map->MoveToEndPoint(8, false);  // No current checkpoint: nothing to sail.
  StepSeconds(1.1);
  EXPECT_EQ(PlaceOf("Ship"), Vector3());
  EXPECT_THAT(Eye(), IsAt(Vector3(0, -1, -1)));

  map->MoveToCheckpoint("b", 1, true);
  map->MoveToNextCheckpoint(1, true);
  map->MoveToNextCheckpoint(1, true);  // At the last checkpoint: stays.
  EXPECT_THAT(PlaceOf("Ship"), IsAt(Vector3(12, 0, 0)));
  // At 10.5 the camera is 1.5 from c and is left there; at 9.5 it is 2.5 away and is brought back.
  Named("Camera")->GetTransform().SetPosition({10.5f, -1, -1});
  map->MoveToCheckpoint("c", 1, false);
  StepSeconds(1.1);
  EXPECT_THAT(Eye(), IsAt(Vector3(10.5f, -1, -1)));
  Named("Camera")->GetTransform().SetPosition({9.5f, -1, -1});
  map->MoveToCheckpoint("c", 1, false);
  StepSeconds(1.1);
  EXPECT_THAT(Eye(), IsAt(Vector3(12, -1, -1)));
  EXPECT_EQ(Heard(), "");
}

TEST_F(StageMapTest, ATapAnywhereUnderACheckpointNamesIt) {
  const Ref<SceneObject> part = Spawn(R"({"name": "Part"})");
  part->GetTransform().SetParent(Named("b")->GetTransform());
  gestures.onTap({.picked = part});
  gestures.onTap({.picked = Named("c")});
  gestures.onTap({.picked = Named("End")});
  gestures.onTap({});
  EXPECT_EQ(Heard(), "CheckpointClick b, CheckpointClick c");
}

TEST_F(StageMapTest, BadIdsAndFailedLoadsChangeNothing) {
  EXPECT_THAT([&] { map->MoveToEndPoint(1, true); }, Fails("before Init"));
  Init();
  EXPECT_THAT([&] { map->MoveToCheckpoint("b", "nowhere", 1, true); }, Fails("\"nowhere\""));
  EXPECT_EQ(PlaceOf("Ship"), Vector3());
  EXPECT_FALSE(map->GetCheckpoint("nowhere"));

  EXPECT_FALSE(map->CreatShipMode("SeaCheckpoint", "missing"));
  EXPECT_FALSE(map->CreatStageMode("a", "SeaCheckpoint", "missing", {}));
  map->CreatWave("SeaCheckpoint", "missing");
  map->CreatSeaMew("SeaCheckpoint", "missing");
  // Taking the errors checks their number, one "missing" for each of the four loads, and removes
  // them, so that they do not fail the test at its end.
  EXPECT_EQ(log.Take(LogLevel::Error, "舰船模型为空"), 1);
  EXPECT_EQ(log.Take(LogLevel::Error, "missing"), 4);
}

}  // namespace
}  // namespace velkor
