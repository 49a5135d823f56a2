#pragma once

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace velkor {

/// Draws a sprite in its object's x-y plane, seen from both sides.
class SpriteRenderer : public Renderer {
 public:
  static void Describe(TypeBuilder<SpriteRenderer>& type);

  SpriteRenderer() : Renderer(ShaderName::kSprite) {}

  Bounds WorldBounds() const override;

  Ref<Sprite> sprite;
  Color color;
  bool flipX = false;  ///< About the pivot.
  bool flipY = false;

 private:
  void DrawWith(DrawList& list, const Material& material) override;
  Rect Flipped(const Rect& rect) const {
    const Vector2 sign{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    return Rect::FromCorners(Scale(rect.Min(), sign), Scale(rect.Max(), sign));
  }

  /// The colour last drawn, in bytes, since a sprite's colour seldom changes.
  Color drawnColor = color;
  Color32 drawnBytes = Color32::From(color);
};

}  // namespace velkor
