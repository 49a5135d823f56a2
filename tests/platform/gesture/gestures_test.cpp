/*
 * Plays pointer input into Gestures and compares the events heard, in order, with the expected
 * ones. The fixture puts a ship with a collider in front of a listed camera, and Watch turns each
 * event into one line of text. Together the tests follow a touch as it becomes a tap, drag or
 * pinch, and as the canvas or the enabled switch holds it back.
 */
#include "platform/gesture/gestures.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/canvas/canvas.h"
#include "platform/canvas/graphic.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "tests/support/player_input.h"
#include "tests/support/world_test.h"

namespace velkor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vector2 kMiddle{640, 360};
constexpr Vector2 kStep{20, 0};

/// A ship in the middle of the screen, and a log of "what, picked, delta x, pinch".
class GesturesTest : public WorldTest {
 protected:
  GesturesTest() {
    // The ship stays at the origin, so the camera has to stand back from it to see it.
    camera->GetTransform().SetPosition({0, 0, -10});
    gestures.AddCamera(*camera);
    SceneObject::Create("Ship")->AddComponent<CircleCollider>();

    Watch(gestures.onTap, "tap");
    Watch(gestures.onDragStart, "start");
    Watch(gestures.onDrag, "drag");
    Watch(gestures.onDragEnd, "end");
    Watch(gestures.onPinchIn, "in");
    Watch(gestures.onPinchOut, "out");
    Watch(gestures.onPinchEnd, "unpinch");
  }

  // The name is kept as a plain pointer, so it must outlive the subscription; the callers pass
  // literals. "-" stands for a gesture that picked nothing.
  void Watch(Event<const Gesture&>& event, const char* what) {
    event.Subscribe([this, what](const Gesture& gesture) {
      heard.push_back(fmt::format("{} {} {} {}", what, gesture.picked ? gesture.picked->name : "-",
                                  gesture.delta.x, gesture.pinchDelta));
    });
  }

  Gestures& gestures = Gestures::Get();
  Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  std::vector<std::string> heard;
};

TEST_F(GesturesTest, ATapPicksThroughListedCamerasOnly) {
  // Three pixels of travel still count as a tap. Once the camera is removed, the tap is still
  // heard but picks nothing.
  player::Drag(kMiddle, kMiddle + Vector2{3, 0});
  gestures.RemoveCamera(camera);
  player::Tap(kMiddle);
  EXPECT_THAT(heard, ElementsAre("tap Ship 0 0", "tap - 0 0"));
}

TEST_F(GesturesTest, ADragKeepsWhatItPickedAndLosesNoMovement) {
  player::Press(kMiddle);
  // Five pixels are too few to start a drag. At 12 it starts and reports all 12, the repeated
  // position reports nothing, and the last move reports 288, so the drags add up to the full 300.
  for (const float x : {5, 12, 12, 300})
    player::Move(kMiddle + Vector2{x, 0});
  player::Release(kMiddle + Vector2{300, 0});
  EXPECT_THAT(heard,
              ElementsAre("start Ship 12 0", "drag Ship 12 0", "drag Ship 288 0", "end Ship 0 0"));
}

TEST_F(GesturesTest, ASecondFingerTurnsADragIntoAPinch) {
  player::Press(kMiddle, 1);
  player::Move(kMiddle + kStep, 1);
  heard.clear();
  // The fingers are now at 20 and 100, 80 apart. Moving the second to 140 makes that 120, hence
  // "out" by 40, and back to 120 makes it 100, hence "in" by 20. Lifting the remaining finger
  // afterwards is neither a tap nor the end of a drag.
  player::Press(kMiddle + kStep * 5, 2);
  player::Move(kMiddle + kStep * 7, 2);
  player::Move(kMiddle + kStep * 6, 2);
  player::Release(kMiddle + kStep * 6, 2);
  player::Release(kMiddle, 1);
  EXPECT_THAT(heard, ElementsAre("end Ship 0 0", "out Ship 0 40", "in Ship 0 20", "unpinch - 0 0"));
}

TEST_F(GesturesTest, TheWheelPinches) {
  // A single turn of the wheel is a whole pinch, so its end follows at once.
  player::TurnWheel(kMiddle, -1);
  EXPECT_THAT(heard, ElementsAre("in Ship 0 40", "unpinch Ship 0 0"));
}

TEST_F(GesturesTest, TheCanvasKeepsWhatBeginsOnIt) {
  const Ref<SceneObject> canvas = SceneObject::CreateRect("Canvas");
  canvas->AddComponent<Canvas>();
  const Ref<SceneObject> panel = SceneObject::CreateRect("Panel", canvas->GetTransform());
  panel->AddComponent<Graphic>();
  Step();

  player::TurnWheel(kMiddle, 1);
  player::Drag(kMiddle, {10, 10});
  player::Press(kMiddle);
  // Hiding the panel during the press bares the ship below it. The release must still make no tap,
  // since the press began on the canvas.
  panel->SetActive(false);
  player::Release(kMiddle);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(GesturesTest, SwitchingOffEndsTheDragAndSilencesTheRest) {
  player::Press(kMiddle);
  player::Move(kMiddle + kStep);
  heard.clear();
  gestures.enabled = false;
  player::Release(kMiddle);
  player::Tap(kMiddle);
  // The drag ends exactly once, still carrying the last move's 20 pixels, and neither the release
  // nor the later tap adds anything.
  EXPECT_THAT(heard, ElementsAre("end Ship 20 0"));
}

}  // namespace
}  // namespace velkor
