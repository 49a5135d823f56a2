/*
 * Turns a list of points into a camera-facing ribbon with two triangles per segment. `DrawWith`
 * takes the world-space path from `WorldPoints`, measures the length up to each point, and places
 * one corner on either side of it with the help of `Sideways`. Width, colour and texture
 * coordinate follow the share of the length covered, so unevenly spaced points do not distort
 * them.
 */
#include "platform/render/line_renderer.h"

#include "platform/core/type_builder.h"
#include "platform/render/draw_list.h"
#include "platform/render/mesh.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

/// How many times its width a corner may stick out.
constexpr float kLongestMitre = 2;

/// From the line's middle to one edge at a point, for a half width of 1.
Vector3 Sideways(const std::vector<Vector3>& path, size_t index, Vector3 facing) {
  const auto across = [&](size_t from) {
    return Cross(facing, path[from + 1] - path[from]).Normalized();
  };
  const Vector3 before = across(index == 0 ? 0 : index - 1);
  const Vector3 after = index + 1 == path.size() ? before : across(index);
  const Vector3 mitre = (before + after).Normalized();
  // Dividing by the cosine of half the bend keeps both segments at full width: a right angle gives
  // 1 / 0.707, about 1.41. The floor of 0.5 stops a sharper bend at 2.
  return mitre / std::fmax(Dot(mitre, after), 1 / kLongestMitre);
}

}  // namespace

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
  type.Base<Renderer>()
      .Field<&LineRenderer::points>("points", Stored | Scripted)
      .Field<&LineRenderer::inWorldSpace>("inWorldSpace", Stored | Scripted)
      .Field<&LineRenderer::startWidth>("startWidth", Stored | Scripted)
      .Field<&LineRenderer::endWidth>("endWidth", Stored | Scripted)
      .Field<&LineRenderer::startColor>("startColor", Stored | Scripted)
      .Field<&LineRenderer::endColor>("endColor", Stored | Scripted);
}

Bounds LineRenderer::WorldBounds() const {
  return BoundsAround(WorldPoints(), std::fmax(startWidth, endWidth) / 2);
}

void LineRenderer::DrawWith(DrawList& list, const Material& material) {
  const std::vector<Vector3> path = WorldPoints();
  if (path.size() < 2) return;
  std::vector<float> travelled{0};
  for (size_t i = 1; i < path.size(); ++i) {
    travelled.push_back(travelled.back() + Distance(path[i - 1], path[i]));
  }

  const Vector3 facing = list.GetView().rotation * kForward;
  std::vector<Vertex> corners;
  std::vector<int> triangles;
  for (size_t i = 0; i < path.size(); ++i) {
    const float along = travelled[i] / travelled.back();
    const Vector3 side = Sideways(path, i, facing) * Lerp(startWidth, endWidth, along) / 2;
    const Color32 color = Color32::From(Lerp(startColor, endColor, along));
    corners.push_back({path[i] - side, color, {along, 0}});
    corners.push_back({path[i] + side, color, {along, 1}});

    const int last = static_cast<int>(corners.size()) - 1;
    // From the second point on, the last four corners form a quad: corners 0 to 3 give the
    // triangles 0, 1, 3 and 0, 3, 2.
    if (i > 0)
      triangles.insert(triangles.end(), {last - 3, last - 2, last, last - 3, last, last - 1});
  }
  list.AddTriangles({&material}, corners, triangles, Matrix());
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
  std::vector<Vector3> path;
  for (const Vector3& point : points) {
    const Vector3 world = inWorldSpace ? point : GetTransform().TransformPoint(point);
    // A repeat would make a segment without a direction for `Sideways` and, if it were the only
    // one, a total length of zero to divide by. Only neighbours are compared, so a closed loop
    // keeps its last point.
    if (world.IsFinite() && (path.empty() || path.back() != world)) path.push_back(world);
  }
  return path;
}

}  // namespace velkor
