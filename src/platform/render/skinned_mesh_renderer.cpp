/*
 * Bends a mesh with its bones on the processor. `Bind` records the inverse of each bone's pose
 * within the owner, and `Pose` combines that with the bone's present matrix, taking vertices
 * straight to world space. So the posed mesh is drawn with an identity matrix, and its local
 * bounds are world bounds. `bones` and `bindPoses` match by index.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include <algorithm>

#include "platform/core/type_builder.h"
#include "platform/render/draw_list.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

// The weights are not normalised, so they should add up to 1, such as 0.75 and 0.25.
Matrix Blend(const BoneWeight& shares, const std::vector<Matrix>& boneToWorld,
             const Matrix& atRest) {
  // A default `Matrix` is the identity, which would be added to the result.
  Matrix sum{.m = {}};
  for (size_t i = 0; i < shares.bones.size(); ++i) {
    if (shares.weights[i] == 0) continue;
    const size_t bone = shares.bones[i];
    // A bone beyond the list moves its share of the vertex with the object.
    const Matrix& moved = bone < boneToWorld.size() ? boneToWorld[bone] : atRest;
    for (size_t element = 0; element < sum.m.size(); ++element) {
      sum.m[element] += moved.m[element] * shares.weights[i];
    }
  }
  return sum;
}

}  // namespace

void SkinnedMeshRenderer::Describe(TypeBuilder<SkinnedMeshRenderer>& type) {
  type.Base<MeshRenderer>()
      .Field<&SkinnedMeshRenderer::bones>("bones", Stored | Scripted)
      .Field<&SkinnedMeshRenderer::bindPoses>("bindPoses", Stored)
      .Method<&SkinnedMeshRenderer::Bind>("Bind", Scripted);
}

void SkinnedMeshRenderer::Bind() {
  // From the local poses, so that it also works in an object that starts scaled down to nothing.
  const auto withinOwner = [this](Ref<Transform> bone) {
    // A bone outside the owner has no chain of parents that leads to it, so world matrices must
    // do.
    if (!bone->IsChildOf(GetTransform()))
      return GetTransform().LocalToWorld().Inverse() * bone->LocalToWorld();
    Matrix pose;
    // Climbs to the owner, putting each parent's pose on the left: a hand under an arm gives arm *
    // hand.
    for (; bone.Get() != &GetTransform(); bone = bone->Parent()) {
      pose =
          Matrix::Compose(bone->LocalPosition(), bone->LocalRotation(), bone->LocalScale()) * pose;
    }
    return pose;
  };
  bindPoses.clear();
  for (const Ref<Transform> bone : bones) {
    // An empty slot still gets an entry, which keeps the indices in step.
    bindPoses.push_back((bone ? withinOwner(bone).Inverse() : Matrix()).m);
  }
}

// Poses the whole mesh at each call, so it costs as much as a draw's posing.
Bounds SkinnedMeshRenderer::WorldBounds() const {
  if (!mesh) return MeshRenderer::WorldBounds();
  Mesh now;
  Pose(now);
  return now.LocalBounds();
}

void SkinnedMeshRenderer::DrawWith(DrawList& list, const Material& material) {
  if (!mesh) return;
  Pose(posed);
  if (list.GetView().MaySee(posed.LocalBounds())) list.AddMesh({&material}, posed, Matrix());
}

void SkinnedMeshRenderer::OnWake() {
  MeshRenderer::OnWake();
  OnStart();
}

void SkinnedMeshRenderer::OnStart() {
  // Bind poses that are already there stay; binding anew would make the present pose the resting
  // one.
  if (bindPoses.empty()) Bind();
}

void SkinnedMeshRenderer::Pose(Mesh& result) const {
  const Matrix& atRest = GetTransform().LocalToWorld();
  std::vector<Matrix> boneToWorld;
  for (size_t i = 0; i < std::min(bones.size(), bindPoses.size()); ++i) {
    // With the owner at the origin, a bone bound at height 2 and now at 3 takes a vertex from
    // height 2 to 0 and then to 3.
    boneToWorld.push_back(bones[i] ? bones[i]->LocalToWorld() * Matrix{bindPoses[i]} : atRest);
  }

  std::vector<Vector3> vertices = mesh->Vertices();
  std::vector<Vector3> normals = mesh->Normals();
  const std::vector<BoneWeight>& weights = mesh->boneWeights;
  for (size_t i = 0; i < vertices.size(); ++i) {
    // A vertex without weights follows the object.
    const Matrix toWorld = i < weights.size() ? Blend(weights[i], boneToWorld, atRest) : atRest;
    vertices[i] = toWorld.MultiplyPoint(vertices[i]);
    if (i < normals.size()) normals[i] = toWorld.MultiplyVector(normals[i]);
  }

  std::vector<int> triangles = mesh->Triangles();
  // Mirroring flips the winding. Reversing the whole list turns each triangle round too: 0 1 2 3 4
  // 5 becomes 5 4 3 2 1 0.
  if (IsMirroring(atRest)) std::ranges::reverse(triangles);
  result.SetVertices(std::move(vertices));
  result.SetTriangles(std::move(triangles));
  result.SetNormals(std::move(normals));
  result.SetUv(mesh->Uv());
  result.SetColors(mesh->Colors());
}

}  // namespace velkor
