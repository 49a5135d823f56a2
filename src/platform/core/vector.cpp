#include "platform/core/vector.h"

#include <algorithm>

#include "platform/core/quaternion.h"

namespace velkor {
namespace {

constexpr float kShortestDirection = 1e-5f;
constexpr float kShortestSmoothTime = 1e-4f;

}  // namespace

Vector2 Vector2::Normalized() const {
  return Vector3(*this).Normalized().XY();
}

Vector3 Vector3::Normalized() const {
  const float length = Length();
  return length > kShortestDirection ? *this / length : Vector3();
}

float Angle(Vector3 a, Vector3 b) {
  const float lengths = std::sqrt(a.SqrLength() * b.SqrLength());
  if (lengths < 1e-15f) return 0;
  return std::acos(Clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

Vector3 Perpendicular(Vector3 v) {
  // Forward is preferred, so that a half turn within the x-y plane stays in that plane.
  const Vector3 direction = v.Normalized();
  const Vector3 guess = std::abs(direction.z) < 0.9f ? kForward : kUp;
  return (guess - direction * Dot(guess, direction)).Normalized();
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
  const float distance = Distance(from, to);
  if (distance == 0 || distance <= maxStep) return to;
  return from + (to - from) / distance * maxStep;
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
  const float fromLength = from.Length();
  const float toLength = to.Length();
  if (fromLength < kShortestDirection || toLength < kShortestDirection) return Lerp(from, to, t);

  const Quaternion turn = Slerp(Quaternion(), Quaternion::FromTo(from, to), t);
  return turn * (from / fromLength) * Lerp(fromLength, toLength, t);
}

Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smoothTime, float deltaTime) {
  const float frequency = 2 / std::max(kShortestSmoothTime, smoothTime);
  const float decay = std::exp(-frequency * deltaTime);
  const Vector3 offset = from - to;
  const Vector3 drift = (velocity + offset * frequency) * deltaTime;
  const Vector3 nextOffset = (offset + drift) * decay;

  const bool overshoots = Dot(offset, nextOffset) < 0;
  velocity = overshoots ? Vector3() : (velocity - drift * frequency) * decay;
  return overshoots ? to : to + nextOffset;
}

}  // namespace velkor
