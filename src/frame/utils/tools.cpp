/*
 * Works out a decaying glide in closed form rather than in steps, and moves a point towards
 * another.
 */
#include "frame/utils/tools.h"

namespace velkor::Tools {
namespace {

/// A velocity is a distance for each frame at 60 frames a second.
constexpr float kFramesPerMillisecond = 0.06f;

}  // namespace

Vector3 SpringDampen(Vector3& velocity, float strength, float deltaTime) {
  const float keptEachMillisecond = 1 - 0.001f * strength;
  const float milliseconds = Round(std::min(deltaTime, 1.0f) * 1000);
  const float kept = std::pow(keptEachMillisecond, milliseconds);
  // The integral of the decay over the frame: strength 9 and 16 ms keep 0.991^16, about 0.865, and
  // give a travel of about 14.9. Strength 0 would divide by log 1, which is 0, so the travel is
  // then the plain time.
  const float travel =
      keptEachMillisecond == 1 ? milliseconds : (kept - 1) / std::log(keptEachMillisecond);

  const Vector3 total = velocity * travel;
  velocity *= kept;
  return total * kFramesPerMillisecond;
}

Vector3 SpringDampen(Vector2& velocity, float strength, float deltaTime) {
  Vector3 inSpace(velocity);
  const Vector3 covered = SpringDampen(inSpace, strength, deltaTime);
  velocity = inSpace.XY();
  return covered;
}

Vector3 CalculatePosOffest(Vector3 pos, Vector3 targetPos, float offest) {
  return pos + (targetPos - pos).Normalized() * offest;
}

}  // namespace velkor::Tools
