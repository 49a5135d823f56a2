/*
 * Makes rotations from angles, axes and directions, and turns, compares and blends them, partly
 * through GLM. Input directions are normalized first and then tested against the zero vector,
 * which leads to no rotation or to a fallback. Equality and Angle share one threshold, so
 * rotations that compare equal are also 0 degrees apart.
 */
#include "platform/core/quaternion.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace velkor {
namespace {

// Unit quaternions with this dot product are about 0.16 degrees apart; closer ones count as equal.
constexpr float kEqualDot = 0.999999f;

glm::vec3 ToGlm(Vector3 v) {
  return {v.x, v.y, v.z};
}
glm::quat ToGlm(const Quaternion& q) {
  return {q.w, q.x, q.y, q.z};
}
Quaternion FromGlm(const glm::quat& q) {
  return {q.x, q.y, q.z, q.w};
}

float Dot(const Quaternion& a, const Quaternion& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// Rounding noise just below zero must read as 0, not as nearly 360.
float ToPositiveDegrees(double radians) {
  constexpr float kNoise = 1e-4f;
  const auto degrees = static_cast<float>(glm::degrees(radians));
  if (degrees < -kNoise) return degrees + 360;
  return degrees <= 0 ? 0 : degrees;
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 unit = axis.Normalized();
  if (unit == Vector3()) return {};
  return FromGlm(glm::angleAxis(degrees * kDegToRad, ToGlm(unit)));
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) {
  const Vector3 a = from.Normalized();
  const Vector3 b = to.Normalized();
  if (a == Vector3() || b == Vector3()) return {};
  // Exactly opposite directions have no halfway vector, as a + b is zero, so a half turn about a
  // perpendicular axis is used.
  if (a == -b) return AngleAxis(180, Perpendicular(a));

  // Going by the halfway direction keeps its precision for nearly opposite vectors.
  const Vector3 halfway = (a + b) / (a + b).Length();
  // From `a` to `halfway` is half the turn, so the cross and dot products give the sine and cosine
  // that a quaternion holds. For a turn of 90 degrees w is cos 45, about 0.707.
  const Vector3 axis = Cross(a, halfway);
  return Quaternion{axis.x, axis.y, axis.z, velkor::Dot(a, halfway)}.Normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 z = forward.Normalized();
  const Vector3 x = Cross(up.Normalized(), z).Normalized();
  // There is no sideways axis when `forward` is parallel to `up` or either is zero, so the
  // shortest turn from +z is taken.
  if (x == Vector3()) return FromTo(kForward, z);
  return FromGlm(glm::quat_cast(glm::mat3(ToGlm(x), ToGlm(Cross(z, x)), ToGlm(z))));
}

Vector3 Quaternion::EulerAngles() const {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
  // Column 2 is the turned forward axis and `level` its horizontal length. That is never negative,
  // so pitch lies in -90..90 before wrapping: straight up is -90, reported as 270.
  const double level = std::hypot(m[2][0], m[2][2]);
  const float pitch = ToPositiveDegrees(std::atan2(-m[2][1], level));

  // Looking straight up or down, yaw and roll are one turn; it is reported as yaw.
  if (level < 1e-5) return {pitch, ToPositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
  return {pitch, ToPositiveDegrees(std::atan2(m[2][0], m[2][2])),
          ToPositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quaternion Quaternion::Normalized() const {
  return FromGlm(glm::normalize(ToGlm(*this)));
}

Quaternion Quaternion::operator*(const Quaternion& b) const {
  return FromGlm(ToGlm(*this) * ToGlm(b));
}

Vector3 Quaternion::operator*(Vector3 v) const {
  const Vector3 axis{x, y, z};
  const Vector3 twice = Cross(axis, v) * 2;
  // Equals q * v * inverse(q), but only for a unit quaternion.
  return v + twice * w + Cross(axis, twice);
}

bool Quaternion::operator==(const Quaternion& b) const {
  return Dot(*this, b) > kEqualDot;
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, hence the absolute value. The cap at 1 keeps rounding from
  // pushing acos out of its domain.
  const float dot = std::min(std::abs(Dot(a, b)), 1.0f);
  return dot > kEqualDot ? 0 : std::acos(dot) * 2 * kRadToDeg;
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
  // Negating the target keeps its rotation but puts it on the nearer side, so the blend takes the
  // shorter way. A straight blend is shorter than 1, so it is normalized afterwards.
  const glm::quat near = Dot(from, to) < 0 ? -ToGlm(to) : ToGlm(to);
  return FromGlm(ToGlm(from) * (1 - Clamp01(t)) + near * Clamp01(t)).Normalized();
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
  return FromGlm(glm::slerp(ToGlm(from), ToGlm(to), Clamp01(t))).Normalized();
}

}  // namespace velkor
