/*
 * Scalar helpers for wrapping, angles and easing, in which PingPong and DeltaAngle build on
 * Repeat, and SmoothDamp runs the vector version along x.
 */
#include "platform/core/math.h"

#include <algorithm>

#include "platform/core/vector.h"

namespace velkor {

// The tolerance grows with the larger operand but never falls below the smallest normal float, so
// that 0 and 0 pass the strict `<`.
bool Approximately(float a, float b) {
  const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
  return std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::min());
}

float Repeat(float value, float length) {
  return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length) {
  return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to) {
  // From 10 to 350 degrees the wrapped turn is 340, which becomes -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  Vector3 alongX{velocity, 0, 0};
  const Vector3 next = SmoothDamp({from, 0, 0}, {to, 0, 0}, alongX, smoothTime, deltaTime);
  velocity = alongX.x;
  return next.x;
}

}  // namespace velkor
