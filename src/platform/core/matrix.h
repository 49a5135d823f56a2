#pragma once

#include <array>

#include "platform/core/quaternion.h"

namespace velkor {

/// A 4 x 4 matrix that multiplies column vectors; the identity by default.
struct Matrix {
  /// Scales, then rotates, then moves.
  static Matrix Compose(Vector3 position, const Quaternion& rotation, Vector3 scale);
  /// From a view looking along +z to OpenGL's clip space.
  static Matrix Perspective(float verticalDegrees, float aspect, float near, float far);
  static Matrix Orthographic(float left, float right, float bottom, float top, float near,
                             float far);

  /// All zero when there is none, as for a zero scale.
  Matrix Inverse() const;
  Vector3 Column(int index) const { return {m[index * 4], m[index * 4 + 1], m[index * 4 + 2]}; }

  /// Ignores the projective row.
  Vector3 MultiplyPoint(Vector3 p) const { return MultiplyVector(p) + Column(3); }
  Vector3 MultiplyVector(Vector3 v) const {
    return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z;
  }
  /// With the perspective divide.
  Vector3 ProjectPoint(Vector3 p) const;

  /// `b` first, then this.
  Matrix operator*(const Matrix& b) const;
  bool operator==(const Matrix&) const = default;

  std::array<float, 16> m = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  ///< By columns.
};

}  // namespace velkor
