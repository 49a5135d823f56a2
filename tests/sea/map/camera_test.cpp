/*
 * Moves the sea camera by drag, flight, follow and zoom and checks where it comes to rest. Drags
 * come from simulated touches at screen points, the other moves are commands on the drag
 * component, and both act on one camera transform with the limits minPox and maxPox. Several tests
 * start a second move to see whether it replaces the first, is refused with a warning or works
 * once the first has ended.
 */
#include "platform/render/camera.h"
#include "platform/physics/collider_3d.h"
#include "sea/map/battle_map_camera_drag.h"
#include "tests/support/player_input.h"
#include "tests/support/sea_fixture.h"

namespace velkor {
namespace {

constexpr Vector2 kOnWater{300, 300};

class SeaCameraTest : public SeaTest {
 protected:
  SeaCameraTest() {
    // A drag begins only with a press that hits the water, so the sea needs a collider.
    map->sea->Owner().AddComponent<BoxCollider>();
    drag.maxzDepth = -4;
    drag.minFieldView = -30;
    drag.smoothDragStart = false;
  }

  BattleMapCameraDrag& drag = *map->cameraDrag;
  // Must stay below drag: members are initialized in order of declaration, and this one is taken
  // from it.
  Transform& camera = drag.GetTransform();
};

TEST_F(SeaCameraTest, ADragOverstepsByAUnitAndSpringsBackEvenWhenFrozen) {
  player::Press(kOnWater);
  player::Move(kOnWater + Vector2{900, 0});
  EXPECT_FLOAT_EQ(camera.Position().x, drag.minPox.x - 1);

  drag.SetDragEnable(true, 7);
  // The release falls between two lock calls with id 7 and must still end the drag and start the
  // spring back.
  player::Release(kOnWater + Vector2{900, 0});
  drag.SetDragEnable(false, 7);
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(camera.Position().x, drag.minPox.x);

  // Were the drag still begun, this one on nothing would move the camera.
  map->sea->Owner().SetActive(false);
  player::Drag(kOnWater, kOnWater - Vector2{100, 0});
  EXPECT_FLOAT_EQ(camera.Position().x, drag.minPox.x);
}

TEST_F(SeaCameraTest, AChainedFlightKeepsItsOwnCallback) {
  bool hasArrived = false;
  drag.MoveToPos({1, 0, 0}, 0.1f, [&] {
    // Starts while the first flight's callback is running, so dropping that callback afterwards
    // would lose this one. The x of 99 is cut to the limit.
    drag.MoveToPos({99, 1, 0}, 0.1f, [&] { hasArrived = true; });
  });
  StepSeconds(0.3);
  EXPECT_TRUE(hasArrived);
  EXPECT_EQ(camera.Position(), Vector3(drag.maxPox.x, 1, -8));
}

TEST_F(SeaCameraTest, AFreeFlightReplacesAnotherAndHoldsOffAPlainOne) {
  drag.MoveToPosFree({1, 0, -8}, 1);
  drag.MoveToPosFree({2, 0, -5}, 0.1f);
  drag.MoveToPos({3, 0, 0}, 0.1f);
  // The warning says that the previous camera move has not finished.
  EXPECT_EQ(log.Take(LogLevel::Warning, "前一个镜头动作还没完成"), 1);
  // Outlasts the first flight too, which would show if it had gone on.
  StepSeconds(1.1);
  EXPECT_EQ(camera.Position(), Vector3(2, 0, -5));
}

TEST_F(SeaCameraTest, FollowingSettlesAUnitShort) {
  drag.CameraFollow(Spawn(R"({"Transform": {"localPosition": [4, 0, 0]}})"), 0.5f);
  StepSeconds(4);
  EXPECT_NEAR(camera.Position().x, 3, 0.2f);
}

TEST_F(SeaCameraTest, AFollowEndsWithItsUnit) {
  const Ref<SceneObject> unit = Spawn("{}");
  drag.CameraFollow(unit, 0.5f);
  Step();
  Destroy(unit);
  Step(2);

  // Moves the camera only if the follow has let go of it.
  player::Drag(kOnWater, kOnWater - Vector2{50, 0});
  EXPECT_GT(camera.Position().x, 0.9f);
}

TEST_F(SeaCameraTest, AZoomKeepsItsFocusAndOutlastsAHiddenView) {
  drag.Recover();
  EXPECT_EQ(camera.Position(), Vector3(0, 0, -8));

  drag.CameraZoomIn(2);
  // At 2 a second the zoom takes 0.5 seconds, so the view is hidden when it is a fifth done.
  Step(5);
  map->SetCameraVisible(false);
  Step();
  map->SetCameraVisible(true);
  StepSeconds(0.5);
  EXPECT_FALSE(drag.isMoveing);
  // At its closest the camera is 4 units from the focus, which must still lie straight ahead.
  EXPECT_LT(Distance(camera.Position() + camera.Forward() * 4, Vector3()), 0.001f);

  drag.CameraZoomOut(2);
  StepSeconds(0.6);
  EXPECT_LT(Distance(camera.Position(), Vector3(0, 0, -8)), 0.001f);
}

TEST_F(SeaCameraTest, AZoomInEndsOnlyOnceItHasPassedTheClosestView) {
  // Two frames take it exactly to the closest view, and going out exactly back.
  constexpr float kHalfAFramePerSecond = 25;
  drag.CameraZoomIn(kHalfAFramePerSecond);
  Step(2);
  EXPECT_TRUE(drag.isMoveing);
  Step();
  EXPECT_FALSE(drag.isMoveing);

  drag.CameraZoomOut(kHalfAFramePerSecond);
  Step(2);
  EXPECT_FALSE(drag.isMoveing);
}

TEST_F(SeaCameraTest, OverASeaSmallerThanTheViewAFlightAndADragRestAtItsMiddle) {
  // One too narrow and one too low for the view, each far off the camera's goal, and water
  // wherever the camera may go.
  map->sea->GetTransform().SetLocalScale({200, 200, 1});
  for (const Rect area : {Rect{20, -50, 2, 100}, Rect{-50, 20, 100, 2}}) {
    SCOPED_TRACE(area.y);
    drag.SetDragArea(area);
    drag.SetMinMaxPos();
    ASSERT_TRUE(drag.minPox.x > drag.maxPox.x || drag.minPox.y > drag.maxPox.y);

    // With the limits crossed, clamping would land on one of them; the camera must take their
    // middle instead, x 21 over the first area.
    drag.MoveToPos({-5, -5, 0}, 0.1f);
    StepSeconds(0.2);
    const Vector3 flown = camera.Position();
    const bool isNarrow = drag.minPox.x > drag.maxPox.x;
    EXPECT_FLOAT_EQ(isNarrow ? flown.x : flown.y,
                    isNarrow ? area.Center().x : (drag.minPox.y + drag.maxPox.y) / 2);

    // Up the screen, which the sea camera does not follow.
    player::Drag(kOnWater, kOnWater + Vector2{0, 40});
    StepSeconds(0.6);
    EXPECT_EQ(camera.Position(), flown);
  }
}

TEST_F(SeaCameraTest, AReleasedDragGlidesOnUntilItsMomentumIsSpent) {
  player::Press(kOnWater);
  // The finger goes left in five steps, so the camera moves right and goes on that way after the
  // release.
  for (int i = 1; i <= 5; ++i)
    player::Move(kOnWater - Vector2{30.0f * i, 0});
  player::Release(kOnWater - Vector2{150, 0});
  const float released = camera.Position().x;
  Step(3);
  const float gliding = camera.Position().x;
  EXPECT_GT(gliding, released);
  StepSeconds(1);
  const float spent = camera.Position().x;
  EXPECT_GT(spent, gliding);
  Step(5);
  EXPECT_EQ(camera.Position().x, spent);
}

TEST_F(SeaCameraTest, AZoomedViewIgnoresAnotherZoomAndFliesOutUntilted) {
  // The view is already fully out, so this changes nothing.
  drag.CameraZoomOut(10);
  StepSeconds(0.5);
  EXPECT_EQ(camera.Position(), Vector3(0, 0, -8));

  drag.CameraZoomIn(10);
  StepSeconds(0.5);
  const Vector3 zoomed = camera.Position();
  drag.CameraZoomIn(10);
  StepSeconds(0.5);
  EXPECT_EQ(camera.Position(), zoomed);

  drag.MoveToPos({2, 1, 0}, 0.1f);
  // The warning says that the camera has not been raised. The flight goes ahead all the same and
  // brings back both depth and straight view.
  EXPECT_EQ(log.Take(LogLevel::Warning, "镜头未抬起"), 1);
  StepSeconds(0.3);
  EXPECT_EQ(camera.Position(), Vector3(2, 1, drag.minzDepth));
  EXPECT_EQ(camera.Forward(), kForward);
}

}  // namespace

}  // namespace velkor
