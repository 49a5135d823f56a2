#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace velkor {
namespace {

constexpr uint32_t kQuadTriangles[] = {0, 1, 2, 0, 2, 3};

}  // namespace

void DrawList::Begin(const View& newView) {
  view = newView;
  plainMaterial = Material::Find(ShaderName::kSprite).Get();
  batches.clear();
  vertices.clear();
  indices.clear();
  placements.clear();
}

void DrawList::AddTriangles(Paint paint, std::span<const Vertex> corners,
                            std::span<const int> triangles, const Matrix& toWorld) {
  const auto isWrong = [&](int index) { return size_t(index) >= corners.size(); };
  if (triangles.size() % 3 != 0 || std::ranges::any_of(triangles, isWrong)) {
    throw Error("the triangles do not suit their {} vertices", corners.size());
  }
  Extend(paint, nullptr, false, triangles.size());
  const uint32_t base = AddVertices(corners, toWorld);
  for (const int index : triangles) {
    indices.push_back(base + index);
  }
}

void DrawList::AddQuads(Paint paint, std::span<const Vertex> corners, const Matrix& toWorld) {
  const size_t quads = corners.size() / 4;
  Extend(paint, nullptr, false, quads * std::size(kQuadTriangles));
  const uint32_t base = AddVertices(corners, toWorld);
  for (uint32_t quad = 0; quad < quads; ++quad) {
    for (const uint32_t corner : kQuadTriangles) {
      indices.push_back(base + quad * 4 + corner);
    }
  }
}

void DrawList::AddRect(Paint paint, const Rect& rect, const Rect& uv, Color32 color,
                       const Matrix& toWorld) {
  // The commonest shape of all, so its corners go straight into place.
  Extend(paint, nullptr, false, std::size(kQuadTriangles));
  const auto base = static_cast<uint32_t>(vertices.size());
  const Vector2 max = rect.Max();
  const Vector2 uvMax = uv.Max();
  vertices.push_back({toWorld.MultiplyPoint({rect.x, rect.y, 0}), color, uv.Min()});
  vertices.push_back({toWorld.MultiplyPoint({rect.x, max.y, 0}), color, {uv.x, uvMax.y}});
  vertices.push_back({toWorld.MultiplyPoint(Vector3(max)), color, uvMax});
  vertices.push_back({toWorld.MultiplyPoint({max.x, rect.y, 0}), color, {uvMax.x, uv.y}});
  for (const uint32_t corner : kQuadTriangles) {
    indices.push_back(base + corner);
  }
}

void DrawList::AddMesh(Paint paint, const Mesh& mesh, const Matrix& toWorld) {
  if (mesh.Triangles().empty()) return;
  Extend(paint, &mesh, IsMirroring(toWorld), 1);
  placements.push_back(toWorld);
}

bool DrawList::Continues(Paint paint, const Mesh* mesh, bool isMirrored) const {
  if (batches.empty()) return false;
  const Batch& last = batches.back();
  const Material* material = paint.material ? paint.material : plainMaterial;
  return last.mesh == mesh && last.isMirrored == isMirrored &&
         last.paint.texture == paint.texture &&
         (last.paint.material == material || last.paint.material->LooksLike(*material));
}

void DrawList::Extend(Paint paint, const Mesh* mesh, bool isMirrored, size_t count) {
  if (count == 0) return;
  if (!paint.material) paint.material = plainMaterial;

  if (!Continues(paint, mesh, isMirrored)) {
    const size_t first = mesh ? placements.size() : indices.size();
    batches.push_back({paint, mesh, static_cast<uint32_t>(first), 0, isMirrored});
  }
  batches.back().count += count;
}

uint32_t DrawList::AddVertices(std::span<const Vertex> corners, const Matrix& toWorld) {
  const size_t base = vertices.size();
  for (const Vertex& corner : corners) {
    vertices.push_back({toWorld.MultiplyPoint(corner.position), corner.color, corner.uv});
  }
  return static_cast<uint32_t>(base);
}

}  // namespace velkor
