#pragma once

#include <span>
#include <utility>
#include <vector>

#include "platform/core/color.h"
#include "platform/render/view.h"

namespace velkor {

class Material;
class Mesh;
class Texture;

struct Vertex {
  Vector3 position;
  Color32 color;
  Vector2 uv;
};

/// What triangles are drawn with. Both must last until the list has been drawn.
struct Paint {
  const Material* material = nullptr;  ///< Null is the plain "Sprite" material.
  const Texture* texture = nullptr;    ///< If set, it stands in for the material's "_MainTex".
};

/// What one camera, or the overlay, draws in one frame, in order. Neighbours with equal state share
/// a batch, and so a draw call.
class DrawList {
 public:
  struct Batch {
    Paint paint;
    /// With a mesh the range is of `Placements`, one for each copy; without, of `Indices`.
    const Mesh* mesh = nullptr;
    uint32_t first = 0;
    uint32_t count = 0;
    bool isMirrored = false;
  };

  /// Empties the list.
  void Begin(const View& newView);
  const View& GetView() const { return view; }

  /// Three indices into `corners` for each triangle; a wrong one throws.
  void AddTriangles(Paint paint, std::span<const Vertex> corners, std::span<const int> triangles,
                    const Matrix& toWorld);
  /// Four corners, in order around it, for each quad.
  void AddQuads(Paint paint, std::span<const Vertex> corners, const Matrix& toWorld);
  /// One rectangle of the plane z = 0. A negative size mirrors it.
  void AddRect(Paint paint, const Rect& rect, const Rect& uv, Color32 color, const Matrix& toWorld);
  void AddMesh(Paint paint, const Mesh& mesh, const Matrix& toWorld);

  /// Whether triangles with this paint would join the last batch.
  bool Continues(Paint paint) const { return Continues(paint, nullptr, false); }

  const std::vector<Batch>& Batches() const { return batches; }
  /// In world space.
  std::span<const Vertex> Vertices() const { return {vertices.storage.data(), vertices.count}; }
  std::span<const uint32_t> Indices() const { return {indices.storage.data(), indices.count}; }
  const std::vector<Matrix>& Placements() const { return placements; }

 private:
  /// Kept at the largest size that a frame has needed, so that a frame writes into it and only the
  /// count of what it holds starts afresh. A move leaves the source empty, count and all.
  template <class T>
  struct Filled {
    Filled() = default;
    Filled(const Filled&) = default;
    Filled& operator=(const Filled&) = default;
    Filled(Filled&& other) noexcept
        : storage(std::exchange(other.storage, {})), count(std::exchange(other.count, 0)) {}
    Filled& operator=(Filled&& other) noexcept {
      storage = std::exchange(other.storage, {});
      count = std::exchange(other.count, 0);
      return *this;
    }

    std::vector<T> storage;
    size_t count = 0;
  };

  bool Continues(Paint paint, const Mesh* mesh, bool isMirrored) const {
    if (batches.empty()) return false;
    const Batch& last = batches.back();
    const Material* material = paint.material ? paint.material : plainMaterial;
    return last.mesh == mesh && last.isMirrored == isMirrored &&
           last.paint.texture == paint.texture &&
           (last.paint.material == material || LookAlike(*last.paint.material, *material));
  }
  static bool LookAlike(const Material& a, const Material& b);
  /// Counts `count` more indices or placements into the last batch, or into a new one.
  void Extend(Paint paint, const Mesh* mesh, bool isMirrored, size_t count);
  uint32_t AddVertices(std::span<const Vertex> corners, const Matrix& toWorld);
  /// Room for `count` more at the end, which the caller fills.
  Vertex* MoreVertices(size_t count);
  uint32_t* MoreIndices(size_t count);

  View view;
  const Material* plainMaterial = nullptr;
  std::vector<Batch> batches;
  Filled<Vertex> vertices;
  Filled<uint32_t> indices;
  std::vector<Matrix> placements;
};

}  // namespace velkor
