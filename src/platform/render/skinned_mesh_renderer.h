#pragma once

#include "platform/render/mesh_renderer.h"

namespace velkor {

/// Draws a mesh whose vertices follow bones, by the mesh's `boneWeights`. A vertex whose bone is
/// missing stays where it is.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  static void Describe(TypeBuilder<SkinnedMeshRenderer>& type);

  /// Takes the bones' present poses as those in which the mesh is undisturbed. It happens by itself
  /// when the renderer first has bones.
  void Bind();

  Bounds WorldBounds() const override;
  Vector3 SortPoint() const override { return Drawable::SortPoint(); }
  void DrawWith(DrawList& list, const Material& material) override;

  std::vector<Ref<Transform>> bones;

 private:
  void OnWake() override;
  void OnStart() override;
  /// The mesh as the bones have it now, in world space.
  void Pose(Mesh& result) const;

  /// For each bone, the matrix from the mesh's space to the bone's. Copies inherit them.
  std::vector<std::array<float, 16>> bindPoses;
  Mesh posed;
};

}  // namespace velkor
