#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/core/geometry.h"

namespace velkor {

class GlyphAtlas;
class Texture;
class Typeface;

/// Bold and italic are bits.
enum class FontStyle { Normal, Bold, Italic, BoldItalic };
void Describe(TypeBuilder<FontStyle>& type);

/// One character drawn at one size.
struct Glyph {
  Rect box;  ///< Whole pixels from the pen on the baseline, y up.
  Rect uv;   ///< In the font's texture.
};

/// A typeface (".ttf", ".otf", ".ttc") with a texture that its glyphs are drawn into as needed.
/// Sizes are pixels.
class Font : public Asset {
 public:
  static void Describe(TypeBuilder<Font>& type);

  /// The system's font for Latin and Chinese. Without it there is one log line, and no text.
  static Ref<Font> Default();

  Font();
  ~Font() override;
  void Load(const AssetSource& source) override;
  /// Its texts go over to the default font.
  void Retire() override;

  bool HasCharacter(char32_t character) const;
  /// In proportion to the size, so that a text breaks at the same places on any screen.
  float Advance(char32_t character, float size, FontStyle style) const;
  float Kerning(char32_t left, char32_t right, float size) const;
  /// From the top of a line to its baseline.
  float Ascent(float size) const;
  float LineHeight(float size) const;

  /// Puts the glyph into the texture if need be. A character that the font lacks gets its
  /// replacement glyph.
  Glyph GetGlyph(char32_t character, float size, FontStyle style);
  Ref<Texture> GetTexture();
  /// Rises whenever the texture fills up and is started afresh, which spoils earlier glyphs.
  int TextureVersion() const;

 private:
  void TellTexts();

  std::unique_ptr<Typeface> typeface;  ///< Null when no file was loaded.
  std::unique_ptr<GlyphAtlas> atlas;
};

}  // namespace velkor
