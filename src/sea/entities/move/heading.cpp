/*
 * Turns a ship by setting its up axis, then removes any tilt this brought in.
 */
#include "sea/entities/move/heading.h"

#include "platform/scene/time.h"

namespace velkor {
namespace {

constexpr float kAboutTurnDegrees = 150;

}  // namespace

void KeepUpright(Transform& ship) {
  ship.SetLocalEulerAngles({0, 0, ship.LocalEulerAngles().z});
}

void SteerTowards(Transform& ship, Vector3 direction, float rate) {
  const Vector3 heading = ship.Up();
  const bool isBehind = Angle(heading, direction) > kAboutTurnDegrees;
  // At rate 5, a frame of 0.02 s makes a tenth of the turn.
  ship.SetUp(isBehind ? direction : Slerp(heading, direction, Time::Delta() * rate));
  KeepUpright(ship);
}

}  // namespace velkor
