#pragma once

#include "platform/render/texture.h"

namespace velkor {

class Material;

/// A texture that cameras and `Blit` draw into. Its picture lives on the graphics card: `Pixels`
/// gives what it started with, or what `ReadBack` last fetched.
class RenderTexture : public Texture {
 public:
  static void Describe(TypeBuilder<RenderTexture>& type);

  RenderTexture(int width, int height);

  /// Lends a texture of this size, with any picture in it, until the result is let go.
  static std::shared_ptr<RenderTexture> Borrow(int width, int height);

  // Without a graphics card these three do nothing.

  void Clear(Color color);
  /// Draws `source` over all of this texture, as the "_MainTex" of `material` and with its
  /// blending. No material makes it a plain copy; no source leaves the material its own texture.
  void Blit(Ref<Texture> source, Ref<Material> material = nullptr);
  void ReadBack();
};

}  // namespace velkor
