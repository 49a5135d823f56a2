#pragma once

#include <span>
#include <vector>

#include "platform/canvas/mesh_modifier.h"
#include "platform/canvas/vertex_helper.h"

namespace velkor {

/// A vertical gradient of any number of stops. It cuts the graphic's triangles along the stops, and
/// keeps only the bands between two stops that both have a colour. It acts while switched off, too.
class YarlUIGradient : public MeshModifier {
 public:
  static void Describe(TypeBuilder<YarlUIGradient>& type);

  void ModifyMesh(VertexHelper& mesh) override;
  /// These two take and give triangle lists.
  std::vector<Vertex> ApplyGradient(std::vector<Vertex> list);
  std::vector<Vertex> ApplyGradient3(std::span<const Vertex, 3> triangle) const;
  /// Whether `a` comes first: from the bottom up, and then from the left.
  static bool ListVertexSortHandler(const Vertex& a, const Vertex& b);

  std::vector<Color32> listColor;  ///< One a stop.
  std::vector<float> listScale;    ///< The stops, descending: 1 is the top and 0 the bottom.

 private:
  void Shade(Vertex& vertex) const;
  /// The triangle's corners, and the points where its edges cross a stop.
  std::vector<Vertex> OutlineOf(std::span<const Vertex, 3> triangle) const;

  std::vector<float> listPoint;  ///< The y of each stop that has a colour.
};

}  // namespace velkor
