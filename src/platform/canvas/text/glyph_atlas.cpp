/*
 * Keeps drawn glyphs in one texture, filed by character, drawn size and style, so that each is
 * drawn once until the texture starts afresh. A glyph goes to the right end of a shelf, a strip of
 * fixed height, and new shelves are stacked upwards. When there is no room, all glyphs are
 * dropped, version rises, and the new one goes into the empty texture. Whoever keeps a glyph must
 * compare version to know whether it still holds.
 */
#include "platform/canvas/text/glyph_atlas.h"

#include "platform/scene/time.h"

namespace velkor {
namespace {

constexpr int kFirstSide = 1024;
constexpr int kLargestSide = 4096;
/// Clear pixels between glyphs, so that none bleeds into its neighbour.
constexpr int kGap = 2;
/// Shelves come in multiples of this, so that glyphs of about one height share one.
constexpr int kShelfStep = 8;

/// Glyphs are drawn at whole quarters of a pixel size, and magnified beyond the largest.
constexpr float kSizesPerPixel = 4;
constexpr float kLargestSize = 256;

}  // namespace

GlyphAtlas::GlyphAtlas() : texture(kFirstSide, kFirstSide) {
  texture.wrap = TextureWrap::Clamp;
  texture.isPremultiplied = true;
}

Glyph GlyphAtlas::Get(const Typeface& typeface, char32_t character, float size, FontStyle style) {
  // Put this way round, the test turns away NaN as well as 0 and negative sizes.
  if (!(size > 0)) return {};
  // A size of 13.1 is drawn at 13, one of 13.2 at 13.25, and one of 300 at 256.
  const float drawnSize = Clamp(Round(size * kSizesPerPixel) / kSizesPerPixel, 1.0f, kLargestSize);
  const std::tuple key{character, drawnSize, style};
  auto found = glyphs.find(key);
  if (found == glyphs.end()) {
    // Add runs before emplace touches the map, so a restart that clears the map does not lose the
    // new entry.
    found = glyphs.emplace(key, Add(typeface.Draw(character, drawnSize, style))).first;
  }

  Glyph glyph = found->second;
  if (size > kLargestSize) {
    // At size 512 the box drawn at 256 is doubled, while uv stays as it is.
    const float zoom = size / kLargestSize;
    glyph.box = Rect::FromCorners(glyph.box.Min() * zoom, glyph.box.Max() * zoom);
  }
  return glyph;
}

Glyph GlyphAtlas::Add(const GlyphBitmap& bitmap) {
  // The limit on the side also makes the retry below end: a glyph of 512 pixels needs 514 with its
  // gap, on a shelf of 520, which an empty texture of at least 1024 has room for.
  if (bitmap.coverage.empty() || std::max(bitmap.width, bitmap.height) > kFirstSide / 2) return {};
  Shelf* shelf = ShelfFor(bitmap.width + kGap, bitmap.height + kGap);
  if (!shelf) {
    Restart();
    return Add(bitmap);
  }
  const int left = shelf->used + kGap;
  const int bottom = shelf->bottom + kGap;
  shelf->used = left + bitmap.width;

  const std::span<Color32> pixels = texture.EditPixels();
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const uint8_t ink = bitmap.coverage[y * bitmap.width + x];
      // White with the ink as its opacity. The texture is premultiplied, so all four channels are
      // equal.
      pixels[(bottom + y) * texture.Width() + left + x] = {ink, ink, ink, ink};
    }
  }

  const auto rectAt = [&](int x, int y, float scale) {
    return Rect{x * scale, y * scale, bitmap.width * scale, bitmap.height * scale};
  };
  return {rectAt(bitmap.left, bitmap.bottom, 1), rectAt(left, bottom, 1.0f / texture.Width())};
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height) {
  // A glyph 19 pixels high needs 21 with its gap and goes on a shelf of 24.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    if (shelf.height == shelfHeight && shelf.used + width <= texture.Width()) return &shelf;
  }
  const int bottom = shelves.empty() ? 0 : shelves.back().bottom + shelves.back().height;
  if (bottom + shelfHeight > texture.Height()) return nullptr;
  return &shelves.emplace_back(Shelf{bottom, shelfHeight});
}

void GlyphAtlas::Restart() {
  // A second restart in one frame means that the glyphs of that frame do not fit together, so the
  // side doubles, from 1024 to 2048 and then 4096, where it stays.
  const bool isTooSmall = std::exchange(lastRestartFrame, Time::FrameCount()) == Time::FrameCount();
  const int side = std::min(texture.Width() * (isTooSmall ? 2 : 1), kLargestSide);
  texture.Resize(side, side);
  glyphs.clear();
  shelves.clear();
  ++version;
}

}  // namespace velkor
