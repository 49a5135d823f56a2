#pragma once

#include <span>
#include <vector>

#include "platform/canvas/vertex_helper.h"

namespace velkor {

/// One side of a line in the x-y plane.
struct HalfPlane {
  /// The right-hand side, going from one point to the other.
  static HalfPlane RightOf(Vector2 from, Vector2 to) {
    return {from, {to.y - from.y, from.x - to.x}};
  }

  /// Negative outside.
  float Depth(const Vertex& vertex) const { return Dot(vertex.position.XY() - point, inward); }

  Vector2 point;
  Vector2 inward;
};

/// Adds to `result` what is left of the triangles of `mesh` inside all the half planes.
void AddClipped(VertexHelper& result, const VertexHelper& mesh, std::span<const HalfPlane> sides);

}  // namespace velkor
