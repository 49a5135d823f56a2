#pragma once

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace velkor {

/// Draws a mesh at its object's pose; lit, unless it is given other materials.
class MeshRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<MeshRenderer>& type);

  MeshRenderer() : Renderer(ShaderName::kLit) {}

  Bounds WorldBounds() const override;
  Vector3 SortPoint() const override { return WorldBounds().Center(); }
  ObjectId SortKey() const override { return mesh.Id(); }
  void DrawWith(DrawList& list, const Material& material) override;

  Ref<Mesh> mesh;
};

}  // namespace velkor
