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
  velocity = Lerp(velocity, velocity + step * gain, kGatheredShare);
}

bool Momentum::IsGliding() const {
  return velocity.Length() > kSlowestGlide;
}

Vector3 Momentum::Spend(float deltaTime) {
  return Tools::SpringDampen(velocity, kDamping, deltaTime);
}

Vector3 ClampInto(Vector3 point, const Bounds& box) {
  return {Clamp(point.x, box.min.x, box.max.x), Clamp(point.y, box.min.y, box.max.y),
          Clamp(point.z, box.min.z, box.max.z)};
}

std::optional<Vector3> PlaceWithin(Vector3 point, const Bounds& box, Vector3 overstep) {
  const Bounds allowed{box.min - overstep, box.max + overstep};
  // Where a side's bounds cross, because the view is wider than the area, the upper one holds.
  const Vector3 inside = ClampInto(ClampInto(point, allowed), {-kOne * kInfinity, allowed.max});
  if ((inside - point).SqrLength() > 0) return inside;
  return std::nullopt;
}

}  // namespace velkor
