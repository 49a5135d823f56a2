/*
 * Cuts triangles into horizontal bands at the stops and colours their corners by height. Colour is
 * only interpolated between the corners of a triangle, so a stop that crosses one shows up only if
 * there are corners on it. ApplyGradient first turns the stops into heights in listPoint; Shade,
 * OutlineOf and ApplyGradient3 read that list and depend on it being filled for the current mesh.
 */
#include "ui/mesh_effects/yarl_ui_gradient.h"

#include <algorithm>

#include "platform/core/math.h"
#include "platform/core/type_builder.h"
#include "ui/mesh_effects/ui_gradient.h"

namespace velkor {
namespace {

// The tolerance lets a point on a stop belong to the bands on both sides of it, so they meet
// without a gap.
bool LiesBetween(const Vertex& vertex, float low, float high) {
  const float y = vertex.position.y;
  return (y > low && y < high) || Approximately(y, low) || Approximately(y, high);
}

}  // namespace

void YarlUIGradient::Describe(TypeBuilder<YarlUIGradient>& type) {
  type.Base<MeshModifier>()
      .Field<&YarlUIGradient::listColor>("listColor", Stored)
      .Field<&YarlUIGradient::listScale>("listScale", Stored);
}

void YarlUIGradient::ModifyMesh(VertexHelper& mesh) {
  // The triangles are taken out before the mesh is cleared, as they are the input for the new
  // ones.
  const std::vector<Vertex> list = ApplyGradient(mesh.TriangleList());
  mesh.Clear();
  mesh.AddTriangleList(list);
}

std::vector<Vertex> YarlUIGradient::ApplyGradient(std::vector<Vertex> list) {
  if (list.empty()) return {};
  const auto [lowest, highest] =
      std::ranges::minmax(list, {}, [](const Vertex& vertex) { return vertex.position.y; });
  // The shorter list decides, so an index into listPoint is valid in both listColor and listScale.
  listPoint.resize(std::min(listScale.size(), listColor.size()));
  for (size_t k = 0; k < listPoint.size(); ++k) {
    // For a graphic from y 100 to y 200, a stop of 0.25 lies at 125.
    listPoint[k] = lowest.position.y + (highest.position.y - lowest.position.y) * listScale[k];
  }
  for (Vertex& vertex : list) {
    Shade(vertex);
  }

  std::vector<Vertex> result;
  for (size_t first = 0; first + 3 <= list.size(); first += 3) {
    const std::vector<Vertex> pieces = ApplyGradient3(std::span(list).subspan(first).first<3>());
    result.insert(result.end(), pieces.begin(), pieces.end());
  }
  return result;
}

std::vector<Vertex> YarlUIGradient::ApplyGradient3(std::span<const Vertex, 3> triangle) const {
  const std::vector<Vertex> outline = OutlineOf(triangle);
  std::vector<Vertex> result;
  for (size_t k = 1; k < listPoint.size(); ++k) {
    std::vector<Vertex> band;
    for (const Vertex& vertex : outline) {
      if (LiesBetween(vertex, listPoint[k], listPoint[k - 1])) band.push_back(vertex);
    }
    // A triangle that merely touches the band with a corner or an edge has fewer than three points
    // in it and adds no area.
    if (band.size() < 3) continue;
    // With its upper left corner moved to the end, a sorted quad runs round its edge.
    std::ranges::stable_sort(band, ListVertexSortHandler);
    std::rotate(band.begin() + 2, band.begin() + 3, band.end());
    // Sorted points 0, 1, 2, 3 now stand as 0, 1, 3, 2 and give the triangles 0-1-3 and 3-2-0,
    // where the remainder wraps round to the first point. Three points give one triangle.
    for (size_t i = 0; i + 1 < band.size(); i += 2) {
      result.insert(result.end(), {band[i], band[i + 1], band[(i + 2) % band.size()]});
    }
  }
  return result;
}

bool YarlUIGradient::ListVertexSortHandler(const Vertex& a, const Vertex& b) {
  if (Approximately(a.position.y, b.position.y)) return a.position.x < b.position.x;
  return a.position.y < b.position.y;
}

void YarlUIGradient::Shade(Vertex& vertex) const {
  for (size_t k = 1; k < listPoint.size(); ++k) {
    // The stops descend, so the first one at or below the vertex closes its band. With stops at
    // 200, 150 and 100, a vertex at 125 passes over 150, stops at 100 and gets a share of 0.5. One
    // below the last stop keeps its colour.
    if (listPoint[k] > vertex.position.y) continue;
    const float share = InverseLerp(listPoint[k - 1], listPoint[k], vertex.position.y);
    vertex.color = BlendBytes(listColor[k - 1], listColor[k], share);
    return;
  }
}

std::vector<Vertex> YarlUIGradient::OutlineOf(std::span<const Vertex, 3> triangle) const {
  std::vector<Vertex> outline;
  for (size_t i = 0; i < triangle.size(); ++i) {
    const Vertex& a = triangle[i];
    const Vertex& b = triangle[(i + 1) % triangle.size()];
    if (a.position.x == b.position.x && a.position.y == b.position.y) continue;
    outline.push_back(a);
    for (size_t k = 0; k < listPoint.size(); ++k) {
      const float y = listPoint[k];
      // The product is negative only if the stop lies strictly between the two ends: for 0 and 10,
      // a stop at 4 gives 4 * -6. A corner on a stop is thus not added twice, and a level edge is
      // never cut.
      if (!((y - a.position.y) * (y - b.position.y) < 0)) continue;
      Vertex cut = Blend(a, b, InverseLerp(a.position.y, b.position.y, y));
      // Blending may round the height slightly off, so it is set to the stop's own.
      cut.position.y = y;
      cut.color = listColor[k];
      outline.push_back(cut);
    }
  }
  return outline;
}

}  // namespace velkor
