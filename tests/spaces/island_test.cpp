/*
 * Checks the adventure island: which hexagonal cell a tap reports, how the figure walks over the
 * ground, and how the camera is dragged, follows the figure and stays within the island. The
 * fixture builds the island from JSON with a hill, a tap surface and three cells, two of them at
 * the same coordinates. Taps and drags go through real screen positions, so they depend on the
 * camera looking straight down.
 */
#include "platform/render/mesh.h"
#include "spaces/island/adventure_camera_drag.h"
#include "spaces/island/adventure_island.h"
#include "spaces/island/adventure_island_space.h"
#include "tests/spaces/space_fixture.h"
#include "tests/support/player_input.h"

namespace velkor {
namespace {

/// The camera looks straight down from 10 units, and sees 20 of the ground's depth and 35.6 of its
/// width.
class IslandTest : public SpaceTest {
 protected:
  // The camera's settings are a parameter so that a derived fixture can raise it without repeating
  // the scene.
  explicit IslandTest(std::string_view camera = R"("distance": 10)") {
    root = Spawn(R"({
      "AdventureIsland": {"gridSize": 2},
      "AdventureIslandSpace": {"player": "Player", "dragCamera": "Camera"},
      "BoxCollider": {"center": [0, -5, 0], "size": [60, 1, 40]},
      "children": [
        {"name": "Player"},
        {"name": "Map", "layer": "Map", "BoxCollider": {"size": [200, 0, 200]}},
        {"name": "Hill", "layer": "ground", "BoxCollider": {"center": [2, 0, 0], "size": [1, 3, 1]}},
        {"name": "Camera", "tag": "MainCamera", "Camera": {"fieldOfView": 90},
         "Transform": {"localPosition": [0, 10, 0], "localRotation": [90, 0, 0]},
         "AdventureCameraDrag": {"followTarget": "/Player", "viewTarget": "/Map", "boxCollider": "/", )" +
                 std::string(camera) + R"(}},
        {"name": "gridRoot", "children": [
          {"name": "A", "AdventureGrid": {"ID": "7", "X": 0, "Y": 1}},
          {"name": "Twin", "AdventureGrid": {"ID": "8", "X": 0, "Y": 1}},
          {"name": "B", "AdventureGrid": {"ID": "reef", "X": 1, "Y": 1}}]}]})");
    island = root->GetComponent<AdventureIsland>();
    space = root->GetComponent<AdventureIslandSpace>();
    Step();
  }

  static Vector2 OnScreen(Vector3 point) { return Camera::Main()->WorldToScreenPoint(point).XY(); }
  // The place is computed even for coordinates that have no cell, so a test can also tap where
  // nothing should answer.
  void TapCell(int x, int y) { player::Tap(OnScreen(island->GetPosByCoordinate(x, y))); }

  Ref<SceneObject> root;
  Ref<AdventureIsland> island;
  Ref<AdventureIslandSpace> space;
};

/// The island is 60 wide, so its bounds cross when the view is 80 units deep and 142 wide.
class FarIslandTest : public IslandTest {
 protected:
  FarIslandTest() : IslandTest(R"("distance": 40, "overstepDis": [60, 10])") {}
};

TEST_F(IslandTest, ATapReportsOnlyTheCellThatIsReallyThere) {
  EXPECT_THAT(island->GetPosByCoordinate(1, 1), IsAt(Vector3(-6.06f, 0, 6)));
  // Neither this coordinate nor the next has a cell, so nothing may be reported for them.
  TapCell(10, 0);
  TapCell(5, 5);
  TapCell(1, 1);
  // A cell does exist here, but its id can't be read as a number, which ends in a logged exception
  // instead of a report.
  EXPECT_EQ(log.Take(LogLevel::Exception, "\"reef\" is no whole number"), 1);
  TapCell(0, 1);
  // Two cells share these coordinates; the first one answers, and it does so once.
  EXPECT_EQ(Heard(), "cell 7");
}

TEST_F(IslandTest, TheFigureHugsTheGroundAndFinishesAtItsOwnGoal) {
  // The goal floats 0.1 above the ground, which tells an arrival at the goal itself from one at
  // ground height.
  const Vector3 goal{4, 0.1f, 0};
  int arrivals = 0;
  space->MoveToTarget({}, goal, [&] {
    ++arrivals;
    // Starting the next move from within the callback must not be undone by the end of the move
    // that called it.
    space->MoveToTarget(goal, {4, 0, 9}, nullptr);
  });
  StepSeconds(1);
  // Halfway at x = 2 the figure stands on the hill, which is 3 high around y = 0 and so tops out
  // at 1.5.
  EXPECT_THAT(PlaceOf("Player"), IsAt(Vector3(2, 1.5f, 0)));
  ASSERT_TRUE(StepUntil([&] { return arrivals > 0; }));
  EXPECT_EQ(PlaceOf("Player"), goal);
  StepSeconds(5);
  EXPECT_EQ(PlaceOf("Player"), Vector3(4, 0, 9));
  EXPECT_EQ(arrivals, 1);
}

TEST_F(IslandTest, AMoveOfNoLengthEndsAtOnceWithoutRecursing) {
  int arrivals = 0;
  // The function hands itself on by reference, so it has to outlive the moves that it starts.
  std::function<void()> again = [&] {
    ++arrivals;
    space->MoveToTarget(kOne, kOne, again);
  };
  space->MoveToTarget(kOne, kOne, again);
  // The first move reports at once, but the one asked for inside the callback must not report
  // within the same call.
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(PlaceOf("Player"), kOne);
}

TEST_F(IslandTest, TheCameraGrabsTheGroundAndKeepsItsViewInside) {
  player::Press({640, 360});
  player::Move({700, 360});
  // This is the ground point under the finger after the first move, which the drag should keep
  // under it.
  const Vector3 grabbed =
      root->GetComponentInChildren<AdventureCameraDrag>()->GetWorldPosition({700, 360});
  player::Move({500, 200});
  // The same ground point now appears at the finger's new pixel.
  EXPECT_THAT(Vector3(OnScreen(grabbed)), IsAt(Vector3(500, 200, 0)));
  player::Release({500, 200});

  const Vector3 dragged = Eye();
  space->DisableFollowTarget();
  space->player->GetTransform().SetPosition({99, 0, -99});
  Step();
  EXPECT_THAT(Eye(), IsAt(dragged));
  space->FollowTarget();
  Step();
  // The figure is far outside, so the view stops at the island's edge: half the width of 30 less
  // half the view of 17.8 leaves x = 12.2, and -20 + 10 leaves z = -10.
  EXPECT_THAT(Eye(), IsAt(Vector3(30 - 10 * 16 / 9.0f, 10, -10)));
}

TEST_F(FarIslandTest, WhereTheViewIsWiderTheFigureAndADragLeaveTheCameraAtTheMiddle) {
  space->player->GetTransform().SetPosition({10, 0, 5});
  StepSeconds(0.1);
  const Vector3 followed = Eye();
  EXPECT_THAT(followed, IsAt(Vector3(0, 40, 0)));

  player::Press({640, 360});
  player::Move({400, 300});
  player::Release({400, 300});
  StepSeconds(1);
  // The large overstep lets the drag pull the camera away for a moment, but the release must bring
  // it back.
  EXPECT_THAT(Eye(), IsAt(followed));
}

TEST_F(IslandTest, AHexagonFacesUp) {
  const auto mesh = AdventureIsland::CreateHexagonMesh(2);
  // A corner 2 from the centre at 30 degrees lies at 2 * 0.866 = 1.732 and 2 * 0.5 = 1. The seven
  // normals belong to the centre and six corners.
  EXPECT_THAT(mesh->Vertices()[2], IsAt(Vector3(1.732f, 0, -1)));
  EXPECT_THAT(mesh->Normals(), testing::AllOf(testing::SizeIs(7), testing::Each(IsAt(kUp))));
}

}  // namespace
}  // namespace velkor
