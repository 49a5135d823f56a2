/*
 * Collects the vertices of a graphic and the triangles that name them by index. The functions that
 * add a whole shape note the vertex count first and offset their indices by it, so shapes can
 * follow one another without disturbing those before. TriangleList and AddTriangleList convert to
 * plain triples and back.
 */
#include "platform/canvas/vertex_helper.h"

#include <array>

#include "platform/core/error.h"

namespace velkor {

Vertex Blend(const Vertex& from, const Vertex& to, float t) {
  return {Lerp(from.position, to.position, t),
          Color32::From(Lerp(from.color.ToColor(), to.color.ToColor(), t)),
          Lerp(from.uv, to.uv, t)};
}

void VertexHelper::Clear() {
  vertices.clear();
  indices.clear();
}

void VertexHelper::AddTriangle(int a, int b, int c) {
  // All three are checked before any is inserted, so a throw leaves the indices as they were.
  for (const int index : {a, b, c}) {
    if (index < 0 || index >= VertexCount()) {
      throw Error("a triangle names vertex {} of {}", index, VertexCount());
    }
  }
  indices.insert(indices.end(), {a, b, c});
}

void VertexHelper::AddQuad(std::span<const Vertex, 4> corners) {
  const int first = VertexCount();
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  // The two triangles share the diagonal from the first corner to the third. After 8 vertices, the
  // indices are 8, 9, 10 and 10, 11, 8.
  indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void VertexHelper::AddQuad(const Rect& area, const Rect& uv, Color32 color) {
  AddQuad(std::array<Vertex, 4>{{
      {{area.x, area.y, 0}, color, uv.Min()},
      {{area.x, area.Max().y, 0}, color, {uv.x, uv.Max().y}},
      {{area.Max().x, area.Max().y, 0}, color, uv.Max()},
      {{area.Max().x, area.y, 0}, color, {uv.Max().x, uv.y}},
  }});
}

void VertexHelper::AddConvexPolygon(std::span<const Vertex> corners) {
  const int first = VertexCount();
  vertices.insert(vertices.end(), corners.begin(), corners.end());
  // Five corners from 0 give (0, 1, 2), (0, 2, 3) and (0, 3, 4). Fewer than three add their
  // vertices but no triangle.
  for (int last = first + 2; last < VertexCount(); ++last) {
    indices.insert(indices.end(), {first, last - 1, last});
  }
}

void VertexHelper::Append(const VertexHelper& other) {
  const int first = VertexCount();
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  // The other's indices count from its own start: with 4 vertices already here, its (0, 1, 2)
  // becomes (4, 5, 6).
  for (const int index : other.indices) {
    indices.push_back(first + index);
  }
}

std::vector<Vertex> VertexHelper::TriangleList() const {
  std::vector<Vertex> list;
  list.reserve(indices.size());
  for (const int index : indices) {
    list.push_back(vertices[index]);
  }
  return list;
}

// Adds to what is already there, so replacing the triangles takes a Clear first. A list from
// TriangleList is a copy and outlives that Clear.
void VertexHelper::AddTriangleList(std::span<const Vertex> list) {
  for (; list.size() >= 3; list = list.subspan(3)) {
    AddConvexPolygon(list.first(3));
  }
}

}  // namespace velkor
