#pragma once

#include "platform/animation/animator/animator.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/scene/transform.h"
#include "tests/support/frame_fixture.h"

namespace velkor {

/// A world with the duel's actors and the bundle "Duel". Its one "figure" serves as ship, monster
/// and sailor, and its one controller "states" for all animators. Animations last a second.
class DuelActorsTest : public FrameTest {
 protected:
  DuelActorsTest();

  template <class T>
  static Ref<T> At(const Ref<SceneObject>& root, const std::string& path) {
    return root->GetTransform().Find(path)->GetComponent<T>();
  }

  static std::string Playing(const Ref<Component>& figure) {
    return figure->GetComponent<SkeletonAnimation>()->CurrentAnimation(0);
  }
};

}  // namespace velkor
