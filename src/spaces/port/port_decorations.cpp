/*
 * Gives the port its small decorative behaviours: a figure turned once towards the camera, a
 * figure that keeps drawing its next animation, and an interface element held over the projected
 * world origin. The first two do their setup at start and the last works every frame. The follower
 * fetches its camera through the port's marker object when it starts, so that marker must have
 * woken by then.
 */
#include "spaces/port/port_decorations.h"

#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/canvas/canvas_scaler.h"
#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/render/camera.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

constexpr float kSleepChance = 0.8f;

}  // namespace

void PortNpcTowardCamera::Describe(TypeBuilder<PortNpcTowardCamera>& type) {
  type.Base<Component>().Field<&PortNpcTowardCamera::selectCamera>("selectCamera", Stored);
}

void PortNpcTowardCamera::OnStart() {
  if (selectCamera) GetTransform().SetRotation(selectCamera->GetTransform().Rotation());
}

void portBillboard::Describe(TypeBuilder<portBillboard>& type) {
  type.Base<Component>();
}

void portBillboard::OnStart() {
  const Ref<SkeletonAnimation> skeletonAnim = GetComponent<SkeletonAnimation>();
  // Each chosen animation runs unlooped, and its completion comes back here to draw the next. A
  // draw of 0.85 gives "work", one of 0.3 gives "sleep".
  skeletonAnim->completed.Subscribe(*this, [skeletonAnim](const CompletedAnimation&) {
    skeletonAnim->SetAnimation(0, Random::Value() >= kSleepChance ? "work" : "sleep", false);
  });
}

void PortInstance::Describe(TypeBuilder<PortInstance>& type) {
  type.Base<Component>();
}

namespace {

struct ShownPort {
  Ref<SceneObject> object;
};

}  // namespace

Ref<SceneObject> PortInstance::Current() {
  return World::Get<ShownPort>().object;
}

void PortInstance::OnWake() {
  World::Get<ShownPort>().object = Owner();
}

void PortInstance::OnDestroy() {
  ShownPort* shown = World::Find<ShownPort>();
  // An old marker that dies after a newer one has woken must not wipe the newer one's entry.
  if (shown && shown->object.Get() == &Owner()) shown->object = nullptr;
}

void PortUIFollowTarget::Describe(TypeBuilder<PortUIFollowTarget>& type) {
  type.Base<Component>();
}

void PortUIFollowTarget::OnStart() {
  // A reference of 1920 by 1080 gives an offset of 960 by 540, so an origin projected to 960, 540
  // puts the element at anchored position 0, 0.
  _offset = SceneObject::Find("Canvas")->GetComponent<CanvasScaler>()->referenceResolution / 2;
  _target = PortInstance::Current()->GetComponent<Camera>();
}

void PortUIFollowTarget::OnFrame() {
  if (!_target) return;
  Owner().GetRectTransform().SetAnchoredPosition(_target->WorldToScreenPoint({}).XY() - _offset);
}

}  // namespace velkor
