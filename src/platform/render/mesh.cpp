/*
 * Keeps a mesh's vertices and triangles consistent, and offers box and matrix helpers for placing
 * it in the world. The setters go through `Replace`, which raises the revision, so whoever
 * remembers a revision can tell that the lists have changed. Triangles stay valid because
 * `SetTriangles` checks them against the current vertices and `SetVertices` drops them when they
 * no longer fit. `boneWeights` is a public member, and writing to it does not raise the revision.
 */
#include "platform/render/mesh.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/type_builder.h"

namespace velkor {
namespace {

bool AllBelow(const std::vector<int>& indices, size_t count) {
  return std::ranges::all_of(indices,
                             [&](int index) { return index >= 0 && size_t(index) < count; });
}

Ref<Mesh> NewMesh() {
  return KeepAsset(std::make_unique<Mesh>());
}

}  // namespace

void BoneWeight::Describe(TypeBuilder<BoneWeight>& type) {
  type.Field<&BoneWeight::bones>("bones", Stored | Scripted)
      .Field<&BoneWeight::weights>("weights", Stored | Scripted);
}

void Mesh::Describe(TypeBuilder<Mesh>& type) {
  type.Base<Asset>()
      .LoadsFrom(".obj")
      .Constructor<&NewMesh>()
      .Property<&Mesh::Vertices, &Mesh::SetVertices>("vertices", Scripted)
      .Property<&Mesh::Triangles, &Mesh::SetTriangles>("triangles", Scripted)
      .Property<&Mesh::Uv, &Mesh::SetUv>("uv", Scripted)
      .Property<&Mesh::Colors, &Mesh::SetColors>("colors", Scripted)
      .Property<&Mesh::Normals, &Mesh::SetNormals>("normals", Scripted)
      .Property<&Mesh::LocalBounds>("bounds", Scripted)
      .Field<&Mesh::boneWeights>("boneWeights", Scripted)
      .Method<&Mesh::Find>("Find", Scripted)
      .Method<&Mesh::Clear>("Clear", Scripted)
      .Method<&Mesh::RecalculateNormals>("RecalculateNormals", Scripted);
}

template <class T>
void Mesh::Replace(std::vector<T>& list, std::vector<T> replacement) {
  list = std::move(replacement);
  ++revision;
}

// Setting no vertices also removes the triangles, resets the box and raises the revision, once for
// the whole call.
void Mesh::Clear() {
  SetVertices({});
  uv.clear();
  colors.clear();
  normals.clear();
  boneWeights.clear();
}

// Going from 8 vertices to 4 keeps a lone triangle 0, 1, 2, but a single index of 5 drops the
// whole list. The box has to be taken before the list is moved away.
void Mesh::SetVertices(std::vector<Vector3> list) {
  if (list.size() < vertices.size() && !AllBelow(triangles, list.size())) triangles.clear();
  bounds = BoundsAround(list);
  Replace(vertices, std::move(list));
}

// Both checks come before `Replace`, so a list that throws leaves the mesh unchanged.
void Mesh::SetTriangles(std::vector<int> list) {
  if (list.size() % 3 != 0) throw Error("{} indices make no whole triangles", list.size());
  if (!AllBelow(list, vertices.size())) {
    throw Error("a triangle uses a vertex that is not among the mesh's {}", vertices.size());
  }
  Replace(triangles, std::move(list));
}

void Mesh::SetUv(std::vector<Vector2> list) {
  Replace(uv, std::move(list));
}

void Mesh::SetColors(std::vector<Color32> list) {
  Replace(colors, std::move(list));
}

void Mesh::SetNormals(std::vector<Vector3> list) {
  Replace(normals, std::move(list));
}

void Mesh::RecalculateNormals() {
  std::vector<Vector3> sums(vertices.size());
  for (size_t i = 0; i < triangles.size(); i += 3) {
    const Vector3 first = vertices[triangles[i]];
    // The edges are brought to length 1, so a triangle's size does not weigh in. Corners (0, 0,
    // 0), (0, 1, 0), (1, 1, 0) give -z, the side from which they run clockwise.
    const Vector3 normal = Cross((vertices[triangles[i + 1]] - first).Normalized(),
                                 (vertices[triangles[i + 2]] - first).Normalized());
    for (size_t corner = i; corner < i + 3; ++corner) {
      sums[triangles[corner]] += normal;
    }
  }
  std::ranges::transform(sums, sums.begin(), &Vector3::Normalized);
  SetNormals(std::move(sums));
}

// Points at x = 2 and x = 4 with a margin of 1 reach from 1 to 5. Without points the margin is
// ignored.
Bounds BoundsAround(const std::vector<Vector3>& points, float margin) {
  if (points.empty()) return {};
  Bounds box{points[0], points[0]};
  for (const Vector3& point : points) {
    box.Encapsulate(point);
  }
  return {box.min - kOne * margin, box.max + kOne * margin};
}

// Takes the sign of the axes' triple product: a scale of (-1, 1, 1) gives -1 and mirrors, while
// (-1, -1, 1) gives 1, as two flips make a turn.
bool IsMirroring(const Matrix& toWorld) {
  return Dot(Cross(toWorld.Column(0), toWorld.Column(1)), toWorld.Column(2)) < 0;
}

// Adds up how far each local axis reaches, without signs so that they cannot cancel out. A quarter
// turn about z takes half sizes of (2, 1, 0) to (1, 2, 0).
Bounds TransformBounds(const Bounds& local, const Matrix& toWorld) {
  const Vector3 half = local.Size() / 2;
  const auto reach = [&](int axis) {
    const Vector3 column = toWorld.Column(axis);
    return Vector3(std::abs(column.x), std::abs(column.y), std::abs(column.z));
  };
  const Vector3 extent = reach(0) * half.x + reach(1) * half.y + reach(2) * half.z;
  const Vector3 center = toWorld.MultiplyPoint(local.Center());
  return {center - extent, center + extent};
}

}  // namespace velkor
