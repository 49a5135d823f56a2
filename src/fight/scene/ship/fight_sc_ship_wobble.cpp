/*
 * Sets the object's local height and tilt afresh in each frame, from sines of engine time, so
 * other changes to either are overwritten.
 */
#include "fight/scene/ship/fight_sc_ship_wobble.h"

#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

// Each swing draws its own, so that height and axes don't move in step.
float AnyPhase() {
  return Random::Range(0.0f, 3.0f);
}

float Swell(float phase) {
  return std::sin(Time::Now() + phase);
}

}  // namespace

void FightSCShipWobble::Describe(TypeBuilder<FightSCShipWobble>& type) {
  type.Base<Component>()
      .Field<&FightSCShipWobble::angle>("angle", Stored)
      .Field<&FightSCShipWobble::y>("y", Stored);
}

void FightSCShipWobble::OnWake() {
  p = GetTransform().LocalPosition();
  t = AnyPhase();
  tx = AnyPhase();
  ty = AnyPhase();
  tz = AnyPhase();
}

void FightSCShipWobble::OnFrame() {
  // Added to the position kept from the wake, not to the current one, so the object never drifts
  // away.
  GetTransform().SetLocalPosition(p + Vector3{0, y * Swell(t), 0});
  GetTransform().SetLocalEulerAngles(
      {angle.x * Swell(tx), angle.y * Swell(ty), angle.z * Swell(tz)});
}

}  // namespace velkor
