/*
 * Empties and merges meshes whose quads share an atlas, which also supplies their texture.
 */
#include "ui/rich_text/unit_mesh_info.h"

#include "platform/core/error.h"
#include "platform/render/texture.h"
#include "ui/rich_text/sprite_asset.h"

namespace velkor {

Ref<Texture> UnitMeshInfo::getTexture() const {
  return atlas ? atlas->texSource : nullptr;
}

void UnitMeshInfo::Clear() {
  atlas = nullptr;
  vertices.clear();
  uvs.clear();
}

void UnitMeshInfo::AddCopy(const UnitMeshInfo& mesh) {
  // A mesh without an atlas takes over that of the first one added. The check precedes the
  // inserts, so a refused mesh changes nothing here.
  if (atlas && atlas != mesh.atlas) throw Error("the quads of one mesh must share an atlas");
  atlas = mesh.atlas;
  vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
  uvs.insert(uvs.end(), mesh.uvs.begin(), mesh.uvs.end());
}

}  // namespace velkor
