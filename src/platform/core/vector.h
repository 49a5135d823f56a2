#pragma once

#include "platform/core/describe.h"
#include "platform/core/math.h"

// Space is left-handed: x right, y up, z forward. Angles are in degrees.

namespace velkor {

/// Vectors closer than the root of this are equal.
inline constexpr float kEqualSqrDistance = 1e-10f;

struct Vector2 {
  static void Describe(TypeBuilder<Vector2>& type);

  constexpr float SqrLength() const { return x * x + y * y; }
  float Length() const { return std::sqrt(SqrLength()); }
  /// Zero for a vector too short to have a direction.
  Vector2 Normalized() const;

  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator+(Vector2 b) const { return {x + b.x, y + b.y}; }
  constexpr Vector2 operator-(Vector2 b) const { return {x - b.x, y - b.y}; }
  constexpr Vector2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vector2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
  constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
  constexpr Vector2& operator*=(float k) { return *this = *this * k; }
  constexpr bool operator==(const Vector2& b) const {
    return (*this - b).SqrLength() < kEqualSqrDistance;
  }

  float x = 0;
  float y = 0;
};

struct Vector3 {
  static void Describe(TypeBuilder<Vector3>& type);

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
  constexpr explicit Vector3(Vector2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}

  constexpr Vector2 XY() const { return {x, y}; }
  constexpr float SqrLength() const { return x * x + y * y + z * z; }
  float Length() const { return std::sqrt(SqrLength()); }
  /// Zero for a vector too short to have a direction.
  Vector3 Normalized() const;
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator+(Vector3 b) const { return {x + b.x, y + b.y, z + b.z}; }
  constexpr Vector3 operator-(Vector3 b) const { return {x - b.x, y - b.y, z - b.z}; }
  constexpr Vector3 operator*(float k) const { return {x * k, y * k, z * k}; }
  constexpr Vector3 operator/(float k) const { return {x / k, y / k, z / k}; }
  constexpr Vector3& operator+=(Vector3 b) { return *this = *this + b; }
  constexpr Vector3& operator-=(Vector3 b) { return *this = *this - b; }
  constexpr Vector3& operator*=(float k) { return *this = *this * k; }
  constexpr bool operator==(const Vector3& b) const {
    return (*this - b).SqrLength() < kEqualSqrDistance;
  }

  float x = 0;
  float y = 0;
  float z = 0;
};

struct Vector4 {
  static void Describe(TypeBuilder<Vector4>& type);

  bool operator==(const Vector4&) const = default;

  float x = 0;
  float y = 0;
  float z = 0;
  float w = 0;
};

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Vector3 kOne{1, 1, 1};

constexpr Vector2 operator*(float k, Vector2 v) {
  return v * k;
}
constexpr Vector3 operator*(float k, Vector3 v) {
  return v * k;
}

/// Multiplies coordinate by coordinate.
constexpr Vector2 Scale(Vector2 a, Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}
constexpr Vector3 Scale(Vector3 a, Vector3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}

constexpr float Dot(Vector2 a, Vector2 b) {
  return a.x * b.x + a.y * b.y;
}
constexpr float Dot(Vector3 a, Vector3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float Distance(Vector2 a, Vector2 b) {
  return (a - b).Length();
}
inline float Distance(Vector3 a, Vector3 b) {
  return (a - b).Length();
}

/// 0..180 degrees; 0 when either vector is zero.
float Angle(Vector3 a, Vector3 b);
/// Some unit vector at right angles to `v`.
Vector3 Perpendicular(Vector3 v);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
/// Turns the direction and blends the length. Clamps `t`.
Vector3 Slerp(Vector3 from, Vector3 to, float t);
/// One step of a critically damped spring that takes about `smoothTime` and never overshoots.
Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smoothTime, float deltaTime);

}  // namespace velkor
