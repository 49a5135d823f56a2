/*
 * Links a director to the skeleton on its own object: Listen passes the name of each completed
 * animation to OnCompleted, where a subclass decides what follows. The player is looked up at
 * every use, not stored.
 */
#include "ui/skeleton/skeleton_director.h"

#include "platform/animation/skeleton/skeleton_player.h"
#include "platform/core/error.h"
#include "platform/core/type_builder.h"

namespace velkor {

void SkeletonDirector::Describe(TypeBuilder<SkeletonDirector>& type) {
  type.Base<Component>();
}

SkeletonPlayer& SkeletonDirector::Player() const {
  SkeletonPlayer* player = SkeletonPlayer::On(Owner());
  if (!player) throw Error("{} has no skeleton", Owner().Path());
  return *player;
}

void SkeletonDirector::Listen() {
  // Dropping the earlier subscription first keeps a repeated call from reporting each completion
  // twice.
  StopListening();
  Player().completed.Subscribe(
      *this, [this](const CompletedAnimation& ended) { OnCompleted(ended.name); });
}

void SkeletonDirector::StopListening() {
  Player().completed.Unsubscribe(*this);
}

void SkeletonDirector::Play(const std::string& animation, bool loop) const {
  Player().SetAnimation(0, animation, loop);
}

void SkeletonCompleteDestroy::Describe(TypeBuilder<SkeletonCompleteDestroy>& type) {
  type.Base<SkeletonDirector>();
}

}  // namespace velkor
