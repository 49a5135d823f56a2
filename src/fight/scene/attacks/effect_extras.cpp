/*
 * Two small helpers for effects: one passes a camera shake on to the running fight, the other
 * drifts its object at a steady velocity.
 */
#include "fight/scene/attacks/effect_extras.h"

#include "fight/scene/fight_3d.h"
#include "platform/core/type_builder.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"
#include "sea/map/overlays/sea_move_speed.h"

namespace velkor {

void FightSCCameraShock::Describe(TypeBuilder<FightSCCameraShock>& type) {
  type.Base<Component>()
      .Field<&FightSCCameraShock::delay>("delay", Stored)
      .Field<&FightSCCameraShock::duration>("duration", Stored)
      .Field<&FightSCCameraShock::strength>("strength", Stored)
      .Field<&FightSCCameraShock::vibrato>("vibrato", Stored)
      .Method<&FightSCCameraShock::Shock>("Shock", Named);
}

void FightSCCameraShock::Shock() {
  // Without a fight scene the call does nothing.
  if (Fight3D::instance) Fight3D::instance->CameraShock(duration, strength, vibrato);
}

void FightSCMissHitMove::Describe(TypeBuilder<FightSCMissHitMove>& type) {
  type.Base<Component>()
      .Field<&FightSCMissHitMove::speed>("speed", Stored)
      .Field<&FightSCMissHitMove::useMeshOffsetAnimation>("useMeshOffsetAnimation", Stored);
}

void FightSCMissHitMove::OnStart() {
  // Replaces the stored speed with the sea's, read once at the start; later changes of the sea's
  // speed are not followed.
  if (useMeshOffsetAnimation) speed = SeaMoveSpeed::Speed();
}

void FightSCMissHitMove::OnFrame() {
  // Scaled by the frame time, so the drift per second does not depend on the frame rate.
  GetTransform().SetPosition(GetTransform().Position() + speed * Time::Delta());
}

}  // namespace velkor
