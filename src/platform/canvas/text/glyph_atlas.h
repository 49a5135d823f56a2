#pragma once

#include <map>
#include <tuple>

#include "platform/canvas/text/typeface.h"
#include "platform/render/texture.h"

namespace velkor {

/// A font's texture, with glyphs laid out in shelves. When it is full it starts afresh, and grows
/// if that happens twice in one frame.
class GlyphAtlas {
 public:
  GlyphAtlas();

  Glyph Get(const Typeface& typeface, char32_t character, float size, FontStyle style);

  Texture texture;
  int version = 0;  ///< How often it has started afresh.

 private:
  struct Shelf {
    int bottom = 0;
    int height = 0;
    int used = 0;
  };

  Glyph Add(const GlyphBitmap& bitmap);
  /// Null when there is no room.
  Shelf* ShelfFor(int width, int height);
  void Restart();

  std::map<std::tuple<char32_t, float, FontStyle>, Glyph> glyphs;
  std::vector<Shelf> shelves;
  int lastRestartFrame = -1;
};

}  // namespace velkor
