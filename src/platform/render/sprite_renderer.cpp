/*
 * Draws a sprite as one rectangle in a draw list, moved by its object's transform. Bounds and
 * drawing both flip the sprite's local rectangle the same way, so what is tested against the view
 * is what is drawn.
 */
#include "platform/render/sprite_renderer.h"

#include <cstring>

#include "platform/core/type_builder.h"
#include "platform/render/draw_list.h"
#include "platform/render/mesh.h"
#include "platform/scene/transform.h"

namespace velkor {

void SpriteRenderer::Describe(TypeBuilder<SpriteRenderer>& type) {
  type.Base<Renderer>()
      .Field<&SpriteRenderer::sprite>("sprite", Stored | Scripted)
      .Field<&SpriteRenderer::color>("color", Stored | Scripted)
      .Field<&SpriteRenderer::flipX>("flipX", Stored | Scripted)
      .Field<&SpriteRenderer::flipY>("flipY", Stored | Scripted);
}

Bounds SpriteRenderer::WorldBounds() const {
  // Without a sprite the bounds shrink to a point at the object's origin.
  const Rect rect = sprite ? Flipped(sprite->LocalRect()) : Rect();
  // Starting at one corner and growing to the other gives a proper box even if a flip has swapped
  // them.
  Bounds local{Vector3(rect.Min()), Vector3(rect.Min())};
  local.Encapsulate(Vector3(rect.Max()));
  return TransformBounds(local, GetTransform().LocalToWorld());
}

void SpriteRenderer::DrawWith(DrawList& list, const Material& material) {
  const Sprite* shown = sprite.Get();
  const Texture* texture = shown ? shown->texture.Get() : nullptr;
  if (!texture || color.a <= 0) return;
  // Sprites are too cheap to test against the view, unless one would cost a draw call.
  const Paint paint{&material, texture};
  if (!list.Continues(paint) && !list.GetView().MaySee(WorldBounds())) return;
  if (std::memcmp(&drawnColor, &color, sizeof color) != 0) {
    drawnColor = color;
    drawnBytes = Color32::From(color);
  }
  // `UvIn` uses the texture found above, where `Uv` would look it up again.
  list.AddRect(paint, Flipped(shown->LocalRect()), shown->UvIn(*texture), drawnBytes,
               GetTransform().LocalToWorld());
}

}  // namespace velkor
