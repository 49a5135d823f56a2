#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas/text/font.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace velkor {

/// How much of each pixel a glyph covers.
struct GlyphBitmap {
  int left = 0;  ///< Of its lower left corner, from the pen on the baseline.
  int bottom = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;  ///< Rows from the bottom.
};

/// The outlines of a font file, through FreeType. Measures are fractions of the font size.
class Typeface {
 public:
  /// Throws unless the bytes are a scalable font.
  explicit Typeface(std::string fileBytes);

  bool Has(char32_t character) const;
  float Advance(char32_t character, FontStyle style) const;
  float Kerning(char32_t left, char32_t right) const;
  float Ascent() const;
  float LineHeight() const;

  /// Empty for a glyph with no ink, or a broken one.
  GlyphBitmap Draw(char32_t character, float pixelSize, FontStyle style) const;

 private:
  struct Closer {
    void operator()(FT_LibraryRec_* library) const;
  };

  unsigned IndexOf(char32_t character) const;
  float InEms(long fontUnits) const;

  std::string bytes;
  std::unique_ptr<FT_LibraryRec_, Closer> library;
  FT_FaceRec_* face = nullptr;  ///< The library's.
};

}  // namespace velkor
