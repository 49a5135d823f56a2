/*
 * Tests the camera, story panel, markers and particle mesh of the world map. Calls and gestures
 * ask for a change and the following frames carry it out. The expected numbers come from the
 * fixture's limits: height 5 to 20 and pitch 30 to 60.
 */
#include "platform/canvas/canvas_group.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_system.h"
#include "spaces/world_map/map_3d.h"
#include "tests/spaces/space_fixture.h"

namespace velkor {
namespace {

class Map3DTest : public SpaceTest {
 protected:
  Map3DTest() {
    map = Spawn(R"({
      "Map3D": {"mapCamera": "Camera", "boxMap": ".", "ship": ".", "storyinfo": "Story"},
      "children": [
        {"name": "Camera", "Camera": {}, "Map3dCameraDrag": {}},
        {"name": "Story", "CanvasGroup": {}},
        {"name": "Marker", "MapTitle": {"id": 12}, "children": [{"name": "Pin"}]}]})")
              ->GetComponent<Map3D>();
    map->SetCameraDragAreaSize({10, 20, 10}, {-10, 5, -10});
    map->SetCamreaMinMaxAngle_X(30, 60);
    Step();
  }

  static float Pitch() { return Named("Camera")->GetTransform().EulerAngles().x; }

  Ref<Map3D> map;
};

TEST_F(Map3DTest, LooksByMovingFirstAndTurningAfter) {
  // The x of 50 is held to 10 before the offset of 5 is added, which gives 15, and the height of 0
  // is raised to 5. The turn adds to the lowest pitch: 30 + 15 = 45.
  map->SetCameraDeviation({50, 0, 5}, {5, 0, 0}, 15);
  StepSeconds(1);
  EXPECT_THAT(Eye(), IsAt(Vector3(15, 5, 0)));
  EXPECT_NEAR(Pitch(), 30, 0.01f);
  StepSeconds(1.1);
  EXPECT_NEAR(Pitch(), 45, 0.01f);
}

TEST_F(Map3DTest, APinchRaisesTheCameraWithinItsLimitsAndFadesTheStory) {
  const CanvasGroup& story = *Named("Story")->GetComponent<CanvasGroup>();
  gestures.onPinchOut({.pinchDelta = 99});
  Step();
  EXPECT_NEAR(Pitch(), 60, 0.01f);
  EXPECT_EQ(story.Alpha(), 1);

  map->hidestoryForHeight = true;
  // The first pinch stopped at the upper limit, so this one ends at 20 - 4 = 16.
  gestures.onPinchIn({.pinchDelta = 4});
  Step();
  EXPECT_EQ(Eye().y, 16);
  EXPECT_FLOAT_EQ(story.Alpha(), 0.3f);
  EXPECT_FALSE(story.blocksRaycasts);
}

// A child of the marker does not count, unlike a part under a checkpoint.
TEST_F(Map3DTest, OnlyAMarkerItselfTakesATap) {
  gestures.onTap({});
  gestures.onTap({.picked = Named("Pin")});
  gestures.onTap({.picked = Named("Marker")});
  EXPECT_EQ(Heard(), "MapTitleClick 12");
}

// Five vertices give three triangles, which share vertex 0.
TEST_F(Map3DTest, ParticlesBecomeAFan) {
  const Ref<SceneObject> effect = Spawn(R"({"ParticleSystem": {},
      "MapParticleMesh": {"Vertexes": [[0, 0, 0], [0, 1, 0], [1, 2, 0], [2, 1, 0], [2, 0, 0]]}})");
  Step();
  EXPECT_THAT(effect->GetComponent<ParticleSystem>()->mesh->Triangles(),
              testing::ElementsAre(0, 1, 2, 0, 2, 3, 0, 3, 4));
}

}  // namespace
}  // namespace velkor
