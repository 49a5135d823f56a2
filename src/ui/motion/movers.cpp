/*
 * Turns objects by rewriting their local angles step by step, or sends them off with a single
 * tween.
 */
#include "ui/motion/movers.h"

#include "platform/core/type_builder.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/tween/tweens.h"

namespace velkor {
namespace {

constexpr float kFullTurn = 360;

}  // namespace

void RotationComponent::Describe(TypeBuilder<RotationComponent>& type) {
  type.Base<Component>().Field<&RotationComponent::speed>("speed", Stored);
}

void RotationComponent::OnFrame() {
  const float angle = GetTransform().LocalEulerAngles().z + speed;
  // Keeps the angle within one turn, so 350 plus 20 becomes 10. The x and y angles are reset to 0.
  GetTransform().SetLocalEulerAngles({0, 0, std::fmod(angle, kFullTurn)});
}

void LoadingImage::Describe(TypeBuilder<LoadingImage>& type) {
  type.Base<Component>().Field<&LoadingImage::speed>("speed", Stored);
}

void LoadingImage::OnFixedStep() {
  Transform& transform = GetTransform();
  // Only z is added to, so a tilt about x or y stays. At 90 degrees a second, a step of 0.02
  // seconds turns it by 1.8.
  transform.SetLocalEulerAngles(transform.LocalEulerAngles() + kForward * (speed * Time::Delta()));
}

void FlyTips::Describe(TypeBuilder<FlyTips>& type) {
  type.Base<Component>()
      .Field<&FlyTips::flyTime>("flyTime", Stored)
      .Field<&FlyTips::flyHeight>("flyHeight", Stored);
}

void FlyTips::OnStart() {
  RectTransform* rect = GetTransform().AsRect();
  // The anchored move takes a destination, so the start is added to the offset, whose z is
  // dropped; MoveBy takes the offset itself.
  const Tween flight =
      rect ? Tweens::AnchoredMove(*rect, rect->AnchoredPosition() + flyHeight.XY(), flyTime)
           : Tweens::MoveBy(GetTransform(), flyHeight, flyTime);
  flight.OnComplete(*this, &FlyTips::TweenCompleteHandler);
}

}  // namespace velkor
