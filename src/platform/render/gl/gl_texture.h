#pragma once

#include <optional>

#include "platform/render/gl/gl_object.h"
#include "platform/render/texture.h"

namespace velkor {

/// A texture on the graphics card, where colours are multiplied by their alpha so that smoothing
/// leaves no dark fringes.
class GlTexture {
 public:
  /// Brings it up to date and binds it to the active unit. Data is not multiplied by anything.
  void Bind(const Texture& texture, bool asData);
  /// A framebuffer that draws into it, with depth.
  GLuint Framebuffer(const Texture& texture);

 private:
  struct Target {
    GlFramebuffer framebuffer;
    GlRenderbuffer depth;
  };

  void Upload(const Texture& texture);

  GlTextureName name;
  std::optional<Target> target;
  long revision = 0;
  bool multiplies = false;
  std::optional<std::pair<TextureFilter, TextureWrap>> sampling;
};

}  // namespace velkor
