/*
 * Builds transforms and projections as 16 floats stored by columns, and goes through GLM for
 * projections, products and inverses. The two converters copy the floats in order, as GLM stores
 * its matrices by columns too.
 */
#include "platform/core/matrix.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace velkor {
namespace {

glm::mat4 ToGlm(const Matrix& matrix) {
  return glm::make_mat4(matrix.m.data());
}

Matrix FromGlm(const glm::mat4& source) {
  Matrix matrix;
  std::copy_n(glm::value_ptr(source), matrix.m.size(), matrix.m.begin());
  return matrix;
}

}  // namespace

Matrix Matrix::Compose(Vector3 position, const Quaternion& rotation, Vector3 scale) {
  // Most things are not turned, and turning the axes by no turn gives them back exactly.
  const bool isTurned = rotation.x != 0 || rotation.y != 0 || rotation.z != 0 || rotation.w != 1;
  const Vector3 x = (isTurned ? rotation * kRight : kRight) * scale.x;
  const Vector3 y = (isTurned ? rotation * kUp : kUp) * scale.y;
  const Vector3 z = (isTurned ? rotation * kForward : kForward) * scale.z;
  const Vector3 p = position;
  // Each scaled axis fills one column and the position the last, which leaves the bottom row as 0,
  // 0, 0, 1.
  return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, p.x, p.y, p.z, 1}};
}

Matrix Matrix::Perspective(float verticalDegrees, float aspect, float near, float far) {
  // Half the height of the near plane: 90 degrees and a near distance of 0.1 give 0.1.
  const float top = near * std::tan(verticalDegrees * kDegToRad / 2);
  return FromGlm(glm::frustumLH_NO(-top * aspect, top * aspect, -top, top, near, far));
}

Matrix Matrix::Orthographic(float left, float right, float bottom, float top, float near,
                            float far) {
  return FromGlm(glm::orthoLH_NO(left, right, bottom, top, near, far));
}

Matrix Matrix::Inverse() const {
  // In doubles, because a small scale would vanish in floats: 1e-16 on each axis makes a
  // determinant of 1e-48, which a float rounds to zero.
  const glm::dmat4 precise = ToGlm(*this);
  if (glm::determinant(precise) == 0) return FromGlm(glm::mat4(0));
  return FromGlm(glm::inverse(precise));
}

Vector3 Matrix::ProjectPoint(Vector3 p) const {
  return MultiplyPoint(p) / (m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15]);
}

Matrix Matrix::operator*(const Matrix& b) const {
  return FromGlm(ToGlm(*this) * ToGlm(b));
}

}  // namespace velkor
