/*
 * Ties a camera to the gesture system: drags are heard from enable to disable, and the camera
 * handed to `TakeCamera` stays registered until the component is destroyed. Subclasses supply the
 * three handlers, and must call these overrides from their own or lose the subscriptions and their
 * removal.
 */
#include "spaces/cameras/space_camera.h"

#include "frame/utils/tools.h"
#include "platform/core/type_builder.h"
#include "platform/tween/tweens.h"

namespace velkor {

void SpaceCamera::Describe(TypeBuilder<SpaceCamera>& type) {
  type.Base<Component>();
}

Vector3 SpaceCamera::SpringDampen(Vector3& velocity, float strength, float deltaTime) {
  return Tools::SpringDampen(velocity, strength, deltaTime);
}

void SpaceCamera::OnEnable() {
  Gestures& gestures = Gestures::Get();
  gestures.onDragStart.Subscribe(*this, &SpaceCamera::OnDragStart);
  gestures.onDrag.Subscribe(*this, &SpaceCamera::OnDrag);
  gestures.onDragEnd.Subscribe(*this, &SpaceCamera::OnDragEnd);
}

void SpaceCamera::OnDisable() {
  Gestures& gestures = Gestures::Get();
  gestures.onDragStart.Unsubscribe(*this);
  gestures.onDrag.Unsubscribe(*this);
  gestures.onDragEnd.Unsubscribe(*this);
  beginDrag = false;  // It will not hear the end.
}

void SpaceCamera::OnDestroy() {
  Gestures::Get().RemoveCamera(mainCamera);
}

void SpaceCamera::TakeCamera(Camera& camera) {
  mainCamera = camera;
  Gestures::Get().AddCamera(camera);
}

void SpaceCamera::ReturnTo(Vector3 place) {
  Tweens::Move(mainCamera->GetTransform(), place, Momentum::kReturnSeconds);
  // Without the stop, leftover momentum could go on pushing the camera while the tween moves it.
  mMomentum.Stop();
}

}  // namespace velkor
