/*
 * Scatters waves and winds over what the camera sees and moves them from time to time. `Init` has
 * to come first: through `Bind` it takes the camera and the size of its view, and `RandomPos` does
 * nothing without a camera. After that a wave moves when its animation completes or when the view
 * has left it behind, and a wind when its time is up.
 */
#include "sea/map/overlays/view_decoration.h"

#include "platform/animation/animator/animator.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/render/camera.h"
#include "platform/scene/time.h"

namespace velkor {

void ViewDecoration::Describe(TypeBuilder<ViewDecoration>& type) {
  type.Base<Component>();
}

void ViewDecoration::Bind(Camera& cam) {
  camTrans = cam.GetTransform();
  const Vector2 view = cam.SizeAt(std::abs(camTrans->Position().z));
  camWidth = view.x;
  camHeigth = view.y;
}

Vector2 ViewDecoration::ViewCentre() const {
  return camTrans->Position().XY() + Vector2{0, deviation};
}

void ViewDecoration::RandomPos() {
  if (!camTrans) return;
  const Vector2 offset{Random::Range(-camWidth / 2, camWidth / 2),
                       Random::Range(-camHeigth / 2, camHeigth / 2)};
  GetTransform().SetPosition(Vector3(ViewCentre() + offset));
}

void Wave::Describe(TypeBuilder<Wave>& type) {
  type.Base<ViewDecoration>();
}

void Wave::Init(Camera& cam) {
  Bind(cam);
  // A tilted camera looks at a point off its own y: from a z of -10 at 45 degrees it is 10 units
  // off. `RandomPos` adds this to the centre, so it is set first.
  deviation = std::abs(camTrans->Position().z * std::tan(camTrans->EulerAngles().x * kDegToRad));
  RandomPos();
}

void Wave::OnStart() {
  if (const auto anima = GetComponentInChildren<SkeletonAnimation>()) {
    anima->completed.Subscribe(*this, [this](const CompletedAnimation&) { RandomPos(); });
  }
}

void Wave::OnFrame() {
  if (!camTrans) return;
  const Vector2 away = ViewCentre() - GetTransform().Position().XY();
  // The limit is twice the reach of `RandomPos`: in a view 20 wide a wave is placed up to 10 from
  // the centre and moved once it is beyond 20, so a freshly placed one stays put.
  if (std::abs(away.x) > camWidth || std::abs(away.y) > camHeigth) RandomPos();
}

void Wind::Describe(TypeBuilder<Wind>& type) {
  type.Base<ViewDecoration>();
}

void Wind::Init(Camera& cam, float angle) {
  Bind(cam);
  GetTransform().SetEulerAngles({0, 0, angle});
  Reappear();
}

void Wind::OnStart() {
  if (const auto anima = GetComponent<Animator>()) randomPosSpan = anima->CurrentLength();
}

void Wind::OnFrame() {
  if (Time::Now() - randomPosTime > randomPosSpan) Reappear();
}

void Wind::Reappear() {
  // The clock restarts even if there is no camera yet and `RandomPos` does nothing.
  randomPosTime = Time::Now();
  RandomPos();
}

}  // namespace velkor
