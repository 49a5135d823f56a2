#pragma once

#include <span>
#include <vector>

#include "platform/core/object.h"
#include "platform/render/draw_list.h"

namespace velkor {

/// The vertex at `t` along the way between two.
Vertex Blend(const Vertex& from, const Vertex& to, float t);

/// The triangles of one graphic, in its own space, as it and its modifiers build them.
class VertexHelper : public Object {
 public:
  static void Describe(TypeBuilder<VertexHelper>& type);

  void Clear();

  int VertexCount() const { return static_cast<int>(vertices.size()); }
  std::span<const Vertex> Vertices() const { return vertices; }
  std::span<Vertex> Vertices() { return vertices; }
  /// Three a triangle.
  std::span<const int> Indices() const { return indices; }

  void AddVertex(const Vertex& vertex) { vertices.push_back(vertex); }
  /// Throws unless all three vertices have been added.
  void AddTriangle(int a, int b, int c);
  /// Corners in order round the quad; its triangles are (0, 1, 2) and (2, 3, 0).
  void AddQuad(std::span<const Vertex, 4> corners);
  /// Lower left, upper left, upper right, lower right.
  void AddQuad(const Rect& area, const Rect& uv, Color32 color);
  /// Fans out from the first corner.
  void AddConvexPolygon(std::span<const Vertex> corners);
  void Append(const VertexHelper& other);

  /// Three vertices a triangle, none shared.
  std::vector<Vertex> TriangleList() const;
  /// Vertices left over after the last whole triangle are dropped.
  void AddTriangleList(std::span<const Vertex> list);

 private:
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

}  // namespace velkor
