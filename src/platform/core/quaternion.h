#pragma once

#include "platform/core/vector.h"

namespace velkor {

/// A rotation; none by default. Content writes one as its Euler angles.
struct Quaternion {
  static void Describe(TypeBuilder<Quaternion>& type);

  /// Applied about z, then x, then y. A positive x angle pitches forward down.
  static Quaternion Euler(Vector3 degrees);
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  /// The shortest arc between two directions; none when either is zero.
  static Quaternion FromTo(Vector3 from, Vector3 to);
  /// Points +z along `forward` with +y as near to `up` as it can be; none for a zero `forward`.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

  /// Each in [0, 360).
  Vector3 EulerAngles() const;
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  Quaternion Normalized() const;

  /// `b` first, then this.
  Quaternion operator*(const Quaternion& b) const;
  Vector3 operator*(Vector3 v) const;
  bool operator==(const Quaternion& b) const;

  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;
};

/// The turn between two rotations, in 0..180 degrees.
float Angle(const Quaternion& a, const Quaternion& b);
/// Both go the shorter way and clamp `t`; only Slerp keeps a steady pace.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);

}  // namespace velkor
