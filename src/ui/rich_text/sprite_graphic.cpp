/*
 * Leaves the texture, the mesh and the clean-up to the renderer it was given. Without one the mesh
 * gets nothing and the texture falls back to plain white.
 */
#include "ui/rich_text/sprite_graphic.h"

#include "platform/core/type_builder.h"
#include "platform/render/texture.h"
#include "ui/rich_text/emoji_render.h"
#include "ui/rich_text/emoji_tools.h"

namespace velkor {

void SpriteGraphic::Describe(TypeBuilder<SpriteGraphic>& type) {
  type.Base<Graphic>();
}

Ref<Texture> SpriteGraphic::mainTexture() const {
  const Ref<Texture> texture = render ? render->getRenderTexture(*this) : nullptr;
  return texture ? texture : Texture::White();
}

void SpriteGraphic::OnWake() {
  EmojiTools::AddMemory(sizeof(*this));
}

void SpriteGraphic::OnDestroy() {
  if (render) render->Release(*this);
  EmojiTools::RemoveMemory(sizeof(*this));
}

void SpriteGraphic::OnPopulateMesh(VertexHelper& toFill) {
  if (render) render->FillMesh(*this, toFill);
  // Cleared with or without a renderer, so the mark tells only of changes since the last build.
  isDirty = false;
}

}  // namespace velkor
