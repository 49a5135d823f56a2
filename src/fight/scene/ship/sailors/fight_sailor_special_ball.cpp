/*
 * Walks a shell across the deck from right to left and destroys the sailor on arrival. A fall
 * interrupts the walk, and a tap ends it with a throw, after which the sailor runs off. OnFrame
 * ends a fall by the fight clock, while the skeleton's `completed` event leads from one animation
 * to the next.
 */
#include "fight/scene/ship/sailors/fight_sailor_special_ball.h"

#include "fight/scene/fight_3d.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/core/type_builder.h"
#include "platform/gesture/gestures.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

constexpr const char* kFallAnimation = "fall";
constexpr const char* kThrowAnimation = "reng";
constexpr float kRunOffShare = 0.5f;

}  // namespace

void FightSailorSpecialBall::Describe(TypeBuilder<FightSailorSpecialBall>& type) {
  type.Base<FightSailorBase>();
}

void FightSailorSpecialBall::OnStart() {
  Gestures::Get().onTap.Subscribe(*this, &FightSailorSpecialBall::OnTap);
  if (!skeleton) return;
  skeleton->SetAttachment("teshupaodan", "PaoDan");
  skeleton->completed.Subscribe(*this, &FightSailorSpecialBall::OnAnimationComplete);
}

void FightSailorSpecialBall::SetData(int special, const std::string& ball, float start, float end) {
  specialId = special;
  ballId = ball;
  endTime = end;
  hasBall = true;
  hasFall = false;
  GetTransform().SetLocalPosition(Right);
  Leave("walk", end - start);
}

void FightSailorSpecialBall::Fall(float until) {
  if (!hasBall || hasFall) return;
  Stop();
  SetAnimation(kFallAnimation, false);
  fallEndTime = until;
  // Puts off the arrival by the time spent lying down. With an arrival at 20, a fall at 8 until 11
  // moves it to 23.
  endTime += until - Fight3D::Now();
}

void FightSailorSpecialBall::OnFrame() {
  FightSailorBase::OnFrame();
  if (IsDown() && Fight3D::Now() > fallEndTime) FallEnd();
}

void FightSailorSpecialBall::FallEnd() {
  const float now = Fight3D::Now();
  // A frame comes a little after the planned moment, and this adds the overshoot. Getting up at
  // 11.1 instead of 11 turns an arrival at 23 into 23.1, which leaves the same 12 seconds of
  // walking as before the fall.
  endTime -= fallEndTime - now;
  fallEndTime = now;
  hasFall = true;
  Stop();
  Leave("walk", endTime - now);
}

void FightSailorSpecialBall::OnTap(const Gesture& gesture) {
  if (gesture.picked.Get() != &Owner() || IsDown()) return;
  Gestures::Get().onTap.Unsubscribe(*this);
  // Without the ball, IsDown is false and Fall returns at once, so a fall cannot interrupt the
  // throw.
  hasBall = false;
  Stop();
  SetAnimation(kThrowAnimation, false);
}

void FightSailorSpecialBall::OnAnimationComplete(const CompletedAnimation& animation) {
  // The fall plays once and then gives way to a looped animation until the sailor gets up.
  if (animation.name == kFallAnimation) SetAnimation("fall1", true);
  if (animation.name == kThrowAnimation) Leave("run", endTime * kRunOffShare);
}

void FightSailorSpecialBall::Leave(const std::string& animation, float time) {
  SetAnimation(animation, true);
  MoveToImmediate(LEFT, time, [this] { Destroy(Owner()); });
}

}  // namespace velkor
