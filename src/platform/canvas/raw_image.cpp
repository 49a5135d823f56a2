/*
 * Draws the chosen part of its texture as one quad, tinted with the graphic's colour.
 */
#include "platform/canvas/raw_image.h"

#include "platform/render/texture.h"

namespace velkor {

Ref<Texture> RawImage::mainTexture() const {
  return texture;
}

void RawImage::OnPopulateMesh(VertexHelper& toFill) {
  toFill.AddQuad(GetRect(), uvRect, Color32::From(GetColor()));
}

}  // namespace velkor
