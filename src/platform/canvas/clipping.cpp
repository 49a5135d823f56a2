/*
 * Cuts a mesh down to the part inside a set of half planes. AddClipped first sorts out the sides
 * that miss the mesh or contain it whole, and cuts triangles only against the rest. Cut trims one
 * convex polygon by one side, and its output is the input for the next side.
 */
#include "platform/canvas/clipping.h"

#include <algorithm>

namespace velkor {
namespace {

// Walks the edges, including the one from the last corner back to the first. `kept` must be
// another vector than `polygon`, as it is cleared first.
void Cut(const std::vector<Vertex>& polygon, const HalfPlane& side, std::vector<Vertex>& kept) {
  kept.clear();
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& from = polygon[i];
    const Vertex& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = side.Depth(from);
    const float toDepth = side.Depth(to);
    if (fromDepth >= 0) kept.push_back(from);
    // Depths 3 and -1 give 3 / (3 + 1) = 0.75, so the new corner lies three quarters of the way
    // along. A corner exactly on the line has depth 0 and is kept once, without a second one
    // beside it.
    if (fromDepth * toDepth < 0) kept.push_back(Blend(from, to, fromDepth / (fromDepth - toDepth)));
  }
}

}  // namespace

// `result` must not be `mesh`: the spans look into the mesh while the result grows.
void AddClipped(VertexHelper& result, const VertexHelper& mesh, std::span<const HalfPlane> sides) {
  const std::span<const Vertex> vertices = mesh.Vertices();
  std::vector<HalfPlane> cutting;
  for (const HalfPlane& side : sides) {
    const auto inside = std::ranges::count_if(
        vertices, [&](const Vertex& vertex) { return side.Depth(vertex) >= 0; });
    // With all vertices outside one side, no triangle can reach in.
    if (inside == 0) return;
    if (inside < std::ssize(vertices)) cutting.push_back(side);
  }
  if (cutting.empty()) return result.Append(mesh);

  std::vector<Vertex> polygon;
  std::vector<Vertex> kept;
  // Takes three indices a triangle, so their number must be a multiple of three.
  for (auto indices = mesh.Indices(); !indices.empty(); indices = indices.subspan(3)) {
    polygon = {vertices[indices[0]], vertices[indices[1]], vertices[indices[2]]};
    for (const HalfPlane& side : cutting) {
      Cut(polygon, side, kept);
      polygon.swap(kept);
    }
    // Each cut adds at most one corner, so four sides can turn a triangle into seven corners.
    // Fewer than three enclose no area.
    if (polygon.size() >= 3) result.AddConvexPolygon(polygon);
  }
}

}  // namespace velkor
