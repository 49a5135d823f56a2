/*
 * Advances the running animation components once in each animation phase, and ignores the other
 * phases.
 */
#include "platform/animation/animation_updater.h"

#include "platform/animation/animator/animator.h"
#include "platform/animation/skeleton/bone_follower.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/animation/skeleton/skeleton_graphic.h"

namespace velkor {
namespace {

template <class T, class Update>
void UpdateAll(Update update) {
  for (const Ref<T> component : Running<T>::All()) {
    // Updating one component can run hooks and events that destroy or stop another, so each is
    // checked just before its turn.
    if (component && component->IsRunning()) Guarded([&] { update(*component); });
  }
}

}  // namespace

void AnimationUpdater::OnPhase(Phase phase) {
  if (phase != Phase::Animation) return;
  const auto advance = [](auto& component) { component.Advance(Time::Delta()); };
  UpdateAll<Animator>(advance);
  UpdateAll<SkeletonAnimation>(advance);
  UpdateAll<SkeletonGraphic>(advance);
  // Followers come last, so they see the bones as this frame's skeleton updates left them.
  UpdateAll<BoneFollower>(std::mem_fn(&BoneFollower::Follow));
}

}  // namespace velkor
