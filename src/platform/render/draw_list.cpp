#include "platform/render/draw_list.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/core/error.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace velkor {
namespace {

constexpr uint32_t kQuadTriangles[] = {0, 1, 2, 0, 2, 3};

/// Four floats, worked on side by side.
using Lanes = float __attribute__((vector_size(16)));

static_assert(std::is_trivially_copyable_v<Vertex> && offsetof(Vertex, position) == 0 &&
              offsetof(Vertex, color) == sizeof(Vector3) && sizeof(Vertex) >= sizeof(Lanes));

template <class T>
void Enlarge(std::vector<T>& storage, size_t least) {
  storage.resize(std::max(least, storage.size() * 2));
}

/// Makes room for `more` after what `filled` holds, which it counts in.
template <class Filled>
[[gnu::always_inline]] inline auto* Grow(Filled& filled, size_t more) {
  if (filled.storage.size() - filled.count < more) Enlarge(filled.storage, filled.count + more);
  auto* room = filled.storage.data() + filled.count;
  filled.count += more;
  return room;
}

}  // namespace

void DrawList::Begin(const View& newView) {
  view = newView;
  plainMaterial = Material::Find(ShaderName::kSprite).Get();
  batches.clear();
  vertices.count = 0;
  indices.count = 0;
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
  uint32_t* room = MoreIndices(triangles.size());
  for (const int index : triangles) {
    *room++ = base + index;
  }
}

void DrawList::AddQuads(Paint paint, std::span<const Vertex> corners, const Matrix& toWorld) {
  const size_t quads = corners.size() / 4;
  Extend(paint, nullptr, false, quads * std::size(kQuadTriangles));
  const uint32_t base = AddVertices(corners, toWorld);
  uint32_t* room = MoreIndices(quads * std::size(kQuadTriangles));
  for (uint32_t quad = 0; quad < quads; ++quad) {
    for (const uint32_t corner : kQuadTriangles) {
      *room++ = base + quad * 4 + corner;
    }
  }
}

void DrawList::AddRect(Paint paint, const Rect& rect, const Rect& uv, Color32 color,
                       const Matrix& toWorld) {
  // The commonest shape of all, so its corners go straight into place.
  if (Continues(paint, nullptr, false)) {
    batches.back().count += std::size(kQuadTriangles);
  } else {
    Extend(paint, nullptr, false, std::size(kQuadTriangles));
  }
  const auto base = static_cast<uint32_t>(vertices.count);
  const Vector2 max = rect.Max();
  const Vector2 uvMax = uv.Max();
  // As `MultiplyPoint` would place them, sum for sum: the same values, NaN where it gives NaN
  // (though the sign of a NaN may differ). Since the corners share their x and y two by two, each
  // column is scaled twice rather than four times. The third is still scaled by the zero z, since
  // an infinite one has to spoil the corners as before. Each column is worked on whole, its fourth
  // number along for the ride.
  const auto column = [&](int index) {
    Lanes lanes;
    std::memcpy(&lanes, &toWorld.m[index * 4], sizeof lanes);
    return lanes;
  };
  const Lanes left = column(0) * rect.x;
  const Lanes right = column(0) * max.x;
  const Lanes bottom = column(1) * rect.y;
  const Lanes top = column(1) * max.y;
  const Lanes flat = column(2) * 0.0f;
  const Lanes origin = column(3);

  Vertex* corner = Grow(vertices, 4);
  const auto place = [&](Vertex& vertex, Lanes x, Lanes y, Vector2 texel) {
    const Lanes position = x + y + flat + origin;
    // The fourth number lands on the colour, which is written after it.
    std::memcpy(static_cast<void*>(&vertex), &position, sizeof position);
    vertex.color = color;
    vertex.uv = texel;
  };
  place(corner[0], left, bottom, uv.Min());
  place(corner[1], left, top, {uv.x, uvMax.y});
  place(corner[2], right, top, uvMax);
  place(corner[3], right, bottom, {uvMax.x, uv.y});
  uint32_t* room = Grow(indices, std::size(kQuadTriangles));
  for (size_t i = 0; i < std::size(kQuadTriangles); ++i) {
    room[i] = base + kQuadTriangles[i];
  }
}

void DrawList::AddMesh(Paint paint, const Mesh& mesh, const Matrix& toWorld) {
  if (mesh.Triangles().empty()) return;
  Extend(paint, &mesh, IsMirroring(toWorld), 1);
  placements.push_back(toWorld);
}

bool DrawList::LookAlike(const Material& a, const Material& b) {
  return a.LooksLike(b);
}

void DrawList::Extend(Paint paint, const Mesh* mesh, bool isMirrored, size_t count) {
  if (count == 0) return;
  if (!paint.material) paint.material = plainMaterial;

  if (!Continues(paint, mesh, isMirrored)) {
    const size_t first = mesh ? placements.size() : indices.count;
    batches.push_back({paint, mesh, static_cast<uint32_t>(first), 0, isMirrored});
  }
  batches.back().count += count;
}

uint32_t DrawList::AddVertices(std::span<const Vertex> corners, const Matrix& toWorld) {
  const size_t base = vertices.count;
  Vertex* room = MoreVertices(corners.size());
  for (const Vertex& corner : corners) {
    *room++ = {toWorld.MultiplyPoint(corner.position), corner.color, corner.uv};
  }
  return static_cast<uint32_t>(base);
}

Vertex* DrawList::MoreVertices(size_t count) {
  return Grow(vertices, count);
}

uint32_t* DrawList::MoreIndices(size_t count) {
  return Grow(indices, count);
}

}  // namespace velkor
