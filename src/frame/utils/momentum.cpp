/*
 * Keeps the velocity of a glide, fed by drag steps and spent frame by frame, and holds points
 * inside a box that may be narrower than nothing on an axis.
 */
#include "frame/utils/momentum.h"

#include "frame/utils/tools.h"
#include "platform/core/math.h"

namespace velkor {
namespace {

constexpr float kGatheredShare = 0.67f;
constexpr float kSlowestGlide = 0.01f;
constexpr float kDamping = 9;

}  // namespace

void Momentum::Gather(Vector3 step, float gain) {
  // Equals adding 0.67 of the step times `gain`: from rest, a step of 10 with gain 1 gives 6.7.
  velocity = Lerp(velocity, velocity + step * gain, kGatheredShare);
}

bool Momentum::IsGliding() const {
  return velocity.Length() > kSlowestGlide;
}

Vector3 Momentum::Spend(float deltaTime) {
  return Tools::SpringDampen(velocity, kDamping, deltaTime);
}

float ClampAxis(float value, float low, float high) {
  if (low > high) return (low + high) / 2;
  return Clamp(value, low, high);
}

Vector3 ClampInto(Vector3 point, const Bounds& box) {
  return {ClampAxis(point.x, box.min.x, box.max.x), ClampAxis(point.y, box.min.y, box.max.y),
          ClampAxis(point.z, box.min.z, box.max.z)};
}

// With sides at 0 and 10 and an overstep of 2, 15 has to go to 12, while 11 may stay.
std::optional<Vector3> PlaceWithin(Vector3 point, const Bounds& box, Vector3 overstep) {
  // Where the box's sides cross, the middle of them lies within `overstep` of both.
  const Vector3 inside = ClampInto(point, {box.min - overstep, box.max + overstep});
  if ((inside - point).SqrLength() > 0) return inside;
  return std::nullopt;
}

}  // namespace velkor
