#pragma once

#include "platform/core/geometry.h"
#include "platform/render/texture.h"

namespace velkor {

/// The pixels at a sprite's edges that slicing does not stretch.
struct SpriteBorder {
  static void Describe(TypeBuilder<SpriteBorder>& type);

  bool operator==(const SpriteBorder&) const = default;

  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

/// A rectangle of a texture, with a size in the world. A ".png" file loads as the sprite that an
/// atlas of its bundle makes of it, or else as a texture of its own.
class Sprite : public Asset {
 public:
  static void Describe(TypeBuilder<Sprite>& type);

  static constexpr float kDefaultPixelsPerUnit = 100;

  Sprite() = default;
  /// All of `whole`, which it then owns.
  explicit Sprite(std::unique_ptr<Texture> whole);

  void Load(const AssetSource& source) override;

  /// `rect` in texture coordinates. Empty when the texture is gone.
  Rect Uv() const {
    const Texture* shown = texture.Get();
    return shown ? UvIn(*shown) : Rect();
  }
  /// The same, for its texture that the caller has found.
  Rect UvIn(const Texture& shown) const {
    const Vector2 size = shown.Size();
    return {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
  }
  /// What it covers around its pivot, in world units.
  Rect LocalRect() const {
    const Vector2 size = rect.Size() / pixelsPerUnit;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  }

  Ref<Texture> texture;
  Rect rect;                  ///< Pixels of the texture, from its bottom left.
  Vector2 pivot{0.5f, 0.5f};  ///< Fractions of `rect`.
  SpriteBorder border;
  float pixelsPerUnit = kDefaultPixelsPerUnit;

 private:
  void Adopt(std::unique_ptr<Texture> whole);

  std::unique_ptr<Texture> ownTexture;
};

}  // namespace velkor
