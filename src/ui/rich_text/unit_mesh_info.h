#pragma once

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/vector.h"
#include "ui/rich_text/shared_pool.h"

namespace velkor {

class SpriteAsset;
class Texture;

/// The quads of one sprite graphic, all from one atlas. An index outside a list throws.
class UnitMeshInfo {
 public:
  bool operator==(const UnitMeshInfo&) const = default;
  bool Equals(const UnitMeshInfo& other) const { return *this == other; }

  Ref<SpriteAsset> GetAtlas() const { return atlas; }
  void SetAtlas(Ref<SpriteAsset> data) { atlas = data; }
  Ref<Texture> getTexture() const;

  void Clear();
  void Copy(const UnitMeshInfo& mesh) { *this = mesh; }
  /// Throws when it has quads of another atlas.
  void AddCopy(const UnitMeshInfo& mesh);

  /// Four a quad, in the graphic's space: upper left, upper right, lower right, lower left.
  int VertCnt() const { return static_cast<int>(vertices.size()); }
  void SetVertLen(int length) { vertices.resize(length); }
  void AddVert(Vector3 v) { vertices.push_back(v); }
  Vector3 GetVert(int index) const { return vertices.at(index); }
  void SetVert(int index, Vector3 v) { vertices.at(index) = v; }

  /// One a vertex.
  int UVCnt() const { return static_cast<int>(uvs.size()); }
  void SetUVLen(int length) { uvs.resize(length); }
  void AddUV(Vector2 uv) { uvs.push_back(uv); }
  Vector2 GetUV(int index) const { return uvs.at(index); }
  void SetUV(int index, Vector2 uv) { uvs.at(index) = uv; }

 private:
  Ref<SpriteAsset> atlas;
  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
};

using UnitMeshInfoPool = SharedPool<UnitMeshInfo>;

/// The record before `UnitMeshInfo`, which the client no longer uses.
struct MeshInfo {
  void Clear() { *this = {}; }
  void Copy(const MeshInfo& other) { *this = other; }
  /// Whatever frame the sprites are showing.
  bool Equals(const MeshInfo& other) const {
    return tags == other.tags && vertices == other.vertices;
  }

  std::vector<std::string> tags;
  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
};

}  // namespace velkor
