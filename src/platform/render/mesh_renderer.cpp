/*
 * Draws one mesh at its object's pose, and skips it when there is no mesh or when the view cannot
 * see the world box that `WorldBounds` derives from the mesh's local one.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/type_builder.h"
#include "platform/render/draw_list.h"
#include "platform/scene/transform.h"

namespace velkor {

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
  type.Base<Renderer>().Field<&MeshRenderer::mesh>("mesh", Stored | Scripted);
}

Bounds MeshRenderer::WorldBounds() const {
  return TransformBounds(mesh ? mesh->LocalBounds() : Bounds(), GetTransform().LocalToWorld());
}

void MeshRenderer::DrawWith(DrawList& list, const Material& material) {
  if (!mesh || !list.GetView().MaySee(WorldBounds())) return;
  list.AddMesh({&material}, *mesh, GetTransform().LocalToWorld());
}

}  // namespace velkor
