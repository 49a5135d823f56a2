/*
 * Checks the draggable cameras of the different spaces: how pixels become movement, when a release
 * glides, and how limits hold or ease back. Pull raises a drag's start and one step on the shared
 * gesture hub without ending it, and LetGo ends it, so a test decides how long the finger rests in
 * between. Movement goes against the drag, at 0.02 units a pixel in these tests.
 */
#include "spaces/cameras/camera_drag.h"
#include "spaces/world_map/map_3d_camera_drag.h"
#include "tests/spaces/space_fixture.h"

namespace velkor {
namespace {

class SpaceCameraTest : public SpaceTest {
 protected:
  // The components are spliced into the camera's JSON as text, so they have to form valid members
  // of an object.
  void AddCamera(const std::string& components) {
    camera =
        Spawn(R"({"Transform": {"localPosition": [10, 3, 5]}, "Camera": {}, )" + components + "}");
    camera->name = "Camera";
    Step();
  }

  void Pull(Vector2 pixels, int finger = 0) {
    // The gesture claims to have picked the camera's own object, as a touch on it would.
    const Gesture gesture{.finger = finger, .delta = pixels, .picked = camera};
    gestures.onDragStart(gesture);
    gestures.onDrag(gesture);
  }

  void LetGo() { gestures.onDragEnd({}); }

  Ref<SceneObject> camera;
};

TEST_F(SpaceCameraTest, DropsOnlyItsVeryFirstStepAndOtherFingers) {
  AddCamera(R"("PubSpace": {"myCamera": "."})");
  Pull({100, 50});
  LetGo();
  Pull({100, 50}, 1);
  // The first step is swallowed, and finger 1 is ignored, so the camera hasn't moved yet.
  EXPECT_THAT(Eye(), IsAt(Vector3(10, 3, 5)));
  Pull({100, 50});
  // The second drag counts from its first step: 100 pixels move x by 2, and the 50 upward pixels
  // change nothing.
  EXPECT_THAT(Eye(), IsAt(Vector3(8, 3, 5)));
}

TEST_F(SpaceCameraTest, GlidesAfterAReleaseUnlessTheFingerRested) {
  AddCamera(R"("NavySpace": {"myCamera": ".", "smoothDragStart": false})");
  Pull({-25, 0});
  // A second of rest lets the momentum die, so the release adds nothing to the step of 0.5.
  StepSeconds(1);
  LetGo();
  StepSeconds(1);
  EXPECT_NEAR(Eye().x, 10.5f, 0.001f);

  // A step of 0.5 leaves a momentum of 0.35, of which all but the last 0.01 carries 6.64 times as
  // far.
  Pull({-25, 0});
  LetGo();
  StepSeconds(1);
  EXPECT_NEAR(Eye().x, 11 + 0.342f * 6.64f, 0.02f);

  Pull({-150, 0});
  LetGo();
  StepSeconds(0.1);
  // The pull of 3 brings the camera to about 16.3, and the glide is stopped at the limit of 17.
  EXPECT_EQ(Eye().x, 17);
}

TEST_F(SpaceCameraTest, ATinyMomentumNeverGlidesAndALongStepCountsAsOneSecond) {
  AddCamera(R"("PubSpace": {"myCamera": ".", "smoothDragStart": false})");
  // A step of 0.008 leaves momentum below the 0.01 at which a glide ends.
  Pull({-0.4f, 0});
  LetGo();
  const float released = Eye().x;
  StepSeconds(1);
  EXPECT_EQ(Eye().x, released);

  for (const float seconds : {1.0f, 5.0f}) {
    // The call changes the momentum it is given, so each round needs a fresh one.
    Vector3 momentum{1, 0, 0};
    EXPECT_NEAR(SpaceCamera::SpringDampen(momentum, 9, seconds).x, 6.64f, 0.01f);
    // This is 0.991 to the power of 1000, a loss of 0.9 percent for each millisecond of one
    // second; five seconds must give the same.
    EXPECT_NEAR(momentum.x, 0.000118f, 1e-6f);
  }
}

TEST_F(SpaceCameraTest, OverstepsInItsPlaneAndEasesBack) {
  AddCamera(R"("CameraDrag": {"viewTarget": ".", "dir": "XZ", "scale": [0.02, 0.02],
      "smoothDragStart": false, "maxPox": [10, 0, 10], "overstepDis": [1, 0, 1]})");
  Pull({-500, 100});
  // Ten units to the right are held at the limit of 10 plus an overstep of 1; the 100 pixels lower
  // z by 2, and y is left alone.
  EXPECT_THAT(Eye(), IsAt(Vector3(11, 3, 3)));
  LetGo();
  StepSeconds(0.6);
  EXPECT_THAT(Eye(), IsAt(Vector3(10, 3, 3)));

  camera->GetComponent<CameraDrag>()->viewTarget = nullptr;
  Pull({100, 0});
  EXPECT_EQ(Eye().x, 10);
}

TEST_F(SpaceCameraTest, OverAMapSmallerThanTheViewAFlightAndADragRestAtItsMiddle) {
  AddCamera(R"("Map3dCameraDrag": {"viewTarget": ".", "dir": "XZ", "scale": [0.02, 0.02],
      "smoothDragStart": false, "minPox": [20, 0, 20], "maxPox": [10, 9, 10],
      "overstepDis": [1, 0, 1]})");
  camera->GetComponent<Map3dCameraDrag>()->MoveToLookAtPos({0, 3, 0}, 0.1f);
  StepSeconds(0.2);
  // The limits are crossed, 20 below and 10 above, so the middle of 15 takes their place, whatever
  // the flight's goal.
  EXPECT_THAT(Eye(), IsAt(Vector3(15, 3, 15)));

  Pull({-500, 100});
  LetGo();
  StepSeconds(0.6);
  EXPECT_THAT(Eye(), IsAt(Vector3(15, 3, 15)));
}

TEST_F(SpaceCameraTest, PortEasesBackAndRemembersItsPlace) {
  const std::string port = R"("PortCameraDrag": {"smoothDragStart": false})";
  AddCamera(port);
  // The port sets its own x and ignores the 10 from the template.
  EXPECT_THAT(Eye(), IsAt(Vector3(51.4f, 3, 5)));
  Pull({-2000, 0});
  // A drag may go 2 past the limit of 62 until the finger is lifted.
  EXPECT_EQ(Eye().x, 64);
  LetGo();
  StepSeconds(0.6);
  Destroy(camera);
  Step();
  AddCamera(port);
  // The new camera starts where the destroyed one came to rest, so the place outlives the
  // component.
  EXPECT_THAT(Eye(), IsAt(Vector3(62, 3, 5)));
}

TEST_F(SpaceCameraTest, PortKeepsWhatIsLeftOfAGlideUntilAFingerIsDown) {
  AddCamera(R"("PortCameraDrag": {"smoothDragStart": false})");
  Pull({-50, 0});
  LetGo();
  // The glide has stopped by now, but a remainder of its momentum is still stored.
  StepSeconds(3);

  // Alone, this nudge leaves too little momentum to glide on; with the leftover it glides.
  Pull({-0.35f, 0});
  LetGo();
  const float released = Eye().x;
  StepSeconds(1);
  EXPECT_GT(Eye().x - released, 0.02f);
}

}  // namespace
}  // namespace velkor
