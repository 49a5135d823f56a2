/*
 * Moves or turns an object every frame after a target that is set from outside. Each component
 * reads its target's world position afresh, so nothing needs to report a move. While the target is
 * null, the object stays as it is.
 */
#include "ui/follow/followers.h"

#include "platform/core/type_builder.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"

namespace velkor {

void FightUIFollowTarget::Describe(TypeBuilder<FightUIFollowTarget>& type) {
  type.Base<Component>();
}

// Takes effect at the next OnFrame. A null target ends the following and leaves the object at its
// last position.
void FightUIFollowTarget::Follow(Ref<SceneObject> newTarget, Vector3 newOffset) {
  target = newTarget;
  offset = newOffset;
}

void FightUIFollowTarget::OnFrame() {
  if (target) GetTransform().SetPosition(target->GetTransform().Position() + offset);
}

void IUIFollowTarget::Describe(TypeBuilder<IUIFollowTarget>& type) {
  type.Base<Component>();
}

void UIFollowTarget::Describe(TypeBuilder<UIFollowTarget>& type) {
  type.Base<Component>().Field<&UIFollowTarget::target>("target", Stored | Scripted);
}

void UIFollowTarget::OnFrame() {
  if (target) GetTransform().SetPosition(target->Position());
}

void UILookAtTarget::Describe(TypeBuilder<UILookAtTarget>& type) {
  type.Base<Component>().Field<&UILookAtTarget::targetCamera>("targetCamera", Stored | Scripted);
}

void UILookAtTarget::OnFrame() {
  if (targetCamera) GetTransform().LookAt(targetCamera->GetTransform().Position());
}

}  // namespace velkor
