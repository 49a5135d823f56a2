/*
 * Keeps a texture's pixels, sampling and framebuffer on the graphics card in step with the asset.
 * `Bind` compares what was set last with what is wanted now and redoes only what differs.
 * `Framebuffer` goes through `Bind` first, so the storage that it attaches exists and has the
 * right size.
 */
#include "platform/render/gl/gl_texture.h"

namespace velkor {
namespace {

// Adding 127 rounds to the nearest number: 201 at alpha 128 gives (25728 + 127) / 255 = 101, where
// plain division would give 100.
std::vector<Color32> Premultiplied(std::span<const Color32> straight) {
  std::vector<Color32> pixels(straight.begin(), straight.end());
  for (Color32 *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; ++pixel) {
    const int alpha = pixel->a;
    if (alpha == 255) continue;
    pixel->r = static_cast<uint8_t>((pixel->r * alpha + 127) / 255);
    pixel->g = static_cast<uint8_t>((pixel->g * alpha + 127) / 255);
    pixel->b = static_cast<uint8_t>((pixel->b * alpha + 127) / 255);
  }
  return pixels;
}

void SetSampling(const Texture& texture) {
  const GLint filter = texture.filter == TextureFilter::Smooth ? GL_LINEAR : GL_NEAREST;
  // Blending two reductions would double a software renderer's work for every pixel.
  const bool reduces = filter == GL_LINEAR && texture.reductions > 0;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  reduces ? GL_LINEAR_MIPMAP_NEAREST : filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);

  const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

void GlTexture::Bind(const Texture& texture, bool asData) {
  glBindTexture(GL_TEXTURE_2D, name);
  const bool mustMultiply = !asData && !texture.isPremultiplied;
  // A texture that one shader reads as data and another as colour is uploaded again at each change
  // between them.
  if (revision != texture.Revision() || multiplies != mustMultiply) {
    revision = texture.Revision();
    multiplies = mustMultiply;
    Upload(texture);
  }
  // `Upload` empties `sampling`, so the parameters are also set after each upload.
  if (const std::pair wanted(texture.filter, texture.wrap); sampling != wanted) {
    sampling = wanted;
    SetSampling(texture);
  }
}

GLuint GlTexture::Framebuffer(const Texture& texture) {
  Bind(texture, false);
  if (!target) {
    target.emplace();
    glBindRenderbuffer(GL_RENDERBUFFER, target->depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.Width(), texture.Height());
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target->depth);
    // `glClear` leaves depth alone while the mask is off, as an earlier draw may have left it, and
    // new storage holds undefined values.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  return target->framebuffer;
}

void GlTexture::Upload(const Texture& texture) {
  // The texture may have a new size, which the old depth buffer would not fit; `Framebuffer` makes
  // another when asked.
  target.reset();
  sampling.reset();
  const std::vector<Color32> multiplied =
      multiplies ? Premultiplied(texture.Pixels()) : std::vector<Color32>();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, multiplies ? multiplied.data() : texture.Pixels().data());
  // Set before the mipmaps are made, so levels beyond `reductions` are neither made nor sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture.reductions);
  if (texture.reductions > 0) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace velkor
