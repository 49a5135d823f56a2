/*
 * Builds a turned box as a center and three half edges, and tests two of them for overlap by
 * looking for an axis that separates them.
 */
#include "platform/physics/oriented_box.h"

namespace velkor {

OrientedBox OrientedBox::From(const Bounds& local, const Matrix& toWorld) {
  const Vector3 half = local.Size() / 2;
  // The matrix columns are the object's axes in the world: half.x 2 and a first column of (0,3,0)
  // give the half edge (0,6,0).
  return {toWorld.MultiplyPoint(local.Center()),
          {toWorld.Column(0) * half.x, toWorld.Column(1) * half.y, toWorld.Column(2) * half.z}};
}

Bounds OrientedBox::Enclosure() const {
  const Vector3 half{Reach(kRight), Reach(kUp), Reach(kForward)};
  return {center - half, center + half};
}

bool OrientedBox::Overlaps(const OrientedBox& other) const {
  if (!Enclosure().Intersects(other.Enclosure())) return false;

  // If they are apart, then it shows along an axis at right angles to two of their edges.
  const std::array edges{halfEdges[0],       halfEdges[1],       halfEdges[2],
                         other.halfEdges[0], other.halfEdges[1], other.halfEdges[2]};
  for (size_t i = 0; i < edges.size(); ++i) {
    for (size_t j = i + 1; j < edges.size(); ++j) {
      // Six edges give 15 pairs. Parallel or zero edges yield a zero axis, which separates nothing
      // because both sides of the test are 0.
      const Vector3 axis = Cross(edges[i], edges[j]);
      const float gap = std::abs(Dot(other.center - center, axis));
      // Written as a negation so that a NaN counts as apart.
      if (!(gap <= Reach(axis) + other.Reach(axis))) return false;
    }
  }
  return true;
}

float OrientedBox::Reach(Vector3 axis) const {
  float reach = 0;
  for (const Vector3 halfEdge : halfEdges)
    reach += std::abs(Dot(halfEdge, axis));
  return reach;
}

}  // namespace velkor
