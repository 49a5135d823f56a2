#pragma once

#include <array>

#include "platform/core/geometry.h"
#include "platform/core/matrix.h"

namespace velkor {

/// A box that may be turned any way, and may be flat.
struct OrientedBox {
  static OrientedBox From(const Bounds& local, const Matrix& toWorld);

  Bounds Enclosure() const;
  /// Touching counts. A box that is not finite overlaps nothing.
  bool Overlaps(const OrientedBox& other) const;
  /// Half its extent along `axis`, times the length of that.
  float Reach(Vector3 axis) const;

  Vector3 center;
  std::array<Vector3, 3> halfEdges;
};

}  // namespace velkor
