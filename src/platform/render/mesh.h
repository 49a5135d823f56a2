#pragma once

#include <array>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/matrix.h"

namespace velkor {

/// The bones of a skinned-mesh renderer that move one vertex, by index, and their shares.
struct BoneWeight {
  static void Describe(TypeBuilder<BoneWeight>& type);

  std::array<int, 4> bones{};
  std::array<float, 4> weights{1, 0, 0, 0};
};

/// Triangles: an ".obj" file, or made at run time. A triangle's front is the side from which its
/// corners run clockwise. The lists beside the vertices hold one entry for each, or may be empty.
class Mesh : public Asset {
 public:
  static void Describe(TypeBuilder<Mesh>& type);

  /// A shared shape of size 1 around the origin: "Quad" (facing -z), "Plane" (facing up), "Cube" or
  /// "Sphere". None for another name.
  static Ref<Mesh> Find(const std::string& shape);

  void Load(const AssetSource& source) override;

  void Clear();
  const std::vector<Vector3>& Vertices() const { return vertices; }
  void SetVertices(std::vector<Vector3> list);
  /// Three vertex indices each. Set the vertices first: an index that they lack throws, and
  /// `SetVertices` drops the triangles if it takes away a vertex that they use.
  const std::vector<int>& Triangles() const { return triangles; }
  void SetTriangles(std::vector<int> list);

  const std::vector<Vector2>& Uv() const { return uv; }
  void SetUv(std::vector<Vector2> list);
  const std::vector<Color32>& Colors() const { return colors; }
  void SetColors(std::vector<Color32> list);
  const std::vector<Vector3>& Normals() const { return normals; }
  void SetNormals(std::vector<Vector3> list);
  /// Gives each vertex the mean normal of its triangles.
  void RecalculateNormals();

  /// Of the vertices; always up to date.
  const Bounds& LocalBounds() const { return bounds; }
  /// Rises with every change.
  long Revision() const { return revision; }

  std::vector<BoneWeight> boneWeights;

 private:
  template <class T>
  void Replace(std::vector<T>& list, std::vector<T> replacement);

  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  std::vector<Vector2> uv;
  std::vector<Color32> colors;
  std::vector<Vector3> normals;
  Bounds bounds;
  long revision = 1;
};

/// The smallest box that holds the points and `margin` around them.
Bounds BoundsAround(const std::vector<Vector3>& points, float margin = 0);
/// Whether it turns things inside out.
bool IsMirroring(const Matrix& toWorld);
/// The box along the world's axes that holds `local` once it is placed.
Bounds TransformBounds(const Bounds& local, const Matrix& toWorld);

}  // namespace velkor
