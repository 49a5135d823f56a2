/*
 * Packs a small skeleton, its atlas and two textures into a bundle, registers the types that
 * loading needs, and spawns figures that play it. The base constructor finishes before the members
 * of a derived class are initialised, so such a member may already call SpawnMan.
 */
#pragma once

#include "platform/animation/animation_types.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/render/render_types.h"
#include "tests/support/world_test.h"

namespace velkor {

/// The bundle "crew" holds the skeleton "man": a body that stands 100 up, with an arm 100 long.
class AnimationTest : public WorldTest {
 protected:
  // Bones are numbered in the order they are written: body 0, arm 1, hand 2. "win" is another name
  // for "wave", which turns the arm by 90 degrees in one second and brings out the axe at 0.5.
  static constexpr const char* kMan = R"({
    "type": "SkeletonData", "atlases": ["atlas"],
    "bones": {"body": {"position": [0, 100]}, "arm": {"parent": "body"},
              "hand": {"parent": "arm", "position": [100, 0]}},
    "slots": {"Coat": {"bone": "body", "attachment": "coat"}, "Tool": {"bone": "hand"}},
    "skins": {"default": {"Coat": {"coat": {"region": "small"}},
                          "Tool": {"axe": {"region": "small", "size": [20, 10], "pivot": [0, 0]}}},
              "winter": {"Coat": {"coat": {"region": "large"}}}},
    "animations": {
      "idle": {"duration": 0.2},
      "wave": {"bones": {"arm": {"rotate": [[0, 0], [1, 90]]}},
               "slots": {"Tool": {"attachment": [[0.5, "axe"]]}}},
      "hop": {"bones": {"body": {"move": [[0, [0, 50]], [0.4, [0, 50]]]}}},
      "win": "wave"}})";

  AnimationTest() {
    // Registration comes first, since the assets and the spawned JSON name these types.
    RegisterRenderTypes(types);
    RegisterAnimationTypes(types);
    crew = AddBundle("crew", {{"small.png", Texture(10, 10).EncodePng()},
                              {"large.png", Texture(40, 40).EncodePng()},
                              {"atlas.asset", R"({"type": "SkeletonAtlas",
                                  "regions": {"small": "small", "large": "large"}})"},
                              {"man.asset", kMan}});
  }

  Ref<SkeletonAnimation> SpawnMan() {
    const auto object = Spawn(R"({"SkeletonAnimation": {"skeletonData": "crew:man"}})");
    return object->GetComponent<SkeletonAnimation>();
  }

  static float ArmAngle(SkeletonPlayer& man) {
    return man.GetSkeleton().GetPose().bones[1].rotation;
  }

  // Kept so that a test can unload the bundle while a figure still uses it.
  Ref<AssetBundle> crew;
};

}  // namespace velkor
