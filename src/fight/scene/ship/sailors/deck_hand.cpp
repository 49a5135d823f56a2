/*
 * Moves a figure by tween and runs a callback after a walk or a wait. The two are independent:
 * `Stop` ends a walk but leaves a wait pending.
 */
#include "fight/scene/ship/sailors/deck_hand.h"

#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/scene/time.h"
#include "platform/tween/tweens.h"

namespace velkor {

void WearAnySailorSkin(SkeletonAnimation& figure) {
  constexpr std::array kSkins{"A", "B", "C", "D", "E"};
  figure.SetSkin(kSkins[Random::Range(0, static_cast<int>(kSkins.size()))]);
}

void DeckHand::Describe(TypeBuilder<DeckHand>& type) {
  type.Base<Component>();
}

void DeckHand::OnWake() {
  skeleton = GetComponent<SkeletonAnimation>();
}

void DeckHand::OnFrame() {
  // The member is emptied before the call, so that the callback may start the next wait; clearing
  // it afterwards would wipe that one out.
  if (waitCallback && Time::Now() > waitTime) std::exchange(waitCallback, nullptr)();
}

void DeckHand::Wait(float seconds, Action callback) {
  waitCallback = std::move(callback);
  waitTime = Time::Now() + seconds;
}

void DeckHand::Stop() {
  Tweens::Kill(GetTransform());
}

void DeckHand::Walk(Vector3 target, float seconds, Action callback) {
  Transform& transform = GetTransform();
  // A target at a smaller x turns the figure by 180 degrees; at the same x it faces right.
  transform.SetLocalEulerAngles({0, target.x < transform.LocalPosition().x ? 180.0f : 0.0f, 0});
  const Tween walk = Tweens::LocalMove(transform, target, seconds).Eased(Ease::Linear);
  if (callback) walk.OnComplete(*this, std::move(callback));
}

bool DeckHand::IsOnTheLeft() const {
  return GetTransform().LocalPosition().x < 0;
}

}  // namespace velkor
