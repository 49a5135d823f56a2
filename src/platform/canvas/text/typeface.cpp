/*
 * Reads a scalable font from memory through FreeType, and gives its measures as fractions of the
 * em and its glyphs as coverage bitmaps at a pixel size. Advance, Kerning and Draw look characters
 * up through IndexOf, so they agree on what stands in for a missing one. Draw sets the size of the
 * shared face and loads into its one glyph slot, so it must copy the pixels out before the next
 * load.
 */
#include "platform/canvas/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include "platform/core/error.h"

namespace velkor {
namespace {

constexpr char32_t kNoBreakSpace = 0xA0;
constexpr char32_t kReplacement = 0xFFFD;

/// Bold and italic are made from the regular outlines.
constexpr float kBoldEms = 0.04f;
constexpr float kItalicSlant = 0.2f;

/// FreeType's fixed-point units.
constexpr float kPerPixel = 64;
constexpr FT_Fixed kFixedOne = 0x10000;

// Treats styles as bits, so a style with both bits set counts as bold and as italic.
bool Includes(FontStyle style, FontStyle part) {
  return static_cast<int>(style) & static_cast<int>(part);
}

}  // namespace

void Typeface::Closer::operator()(FT_LibraryRec_* library) const {
  // This frees the library's faces as well, so the face needs no closing of its own.
  FT_Done_FreeType(library);
}

Typeface::Typeface(std::string fileBytes) : bytes(std::move(fileBytes)) {
  FT_Library opened = nullptr;
  if (FT_Init_FreeType(&opened)) throw Error("FreeType does not start");
  // Owned before the face is opened, so that a throw below still closes the library.
  library.reset(opened);

  // FreeType does not copy these bytes but reads them for as long as the face lives. The member is
  // declared before the library and is therefore destroyed after it.
  const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
  if (FT_New_Memory_Face(opened, data, std::ssize(bytes), 0, &face) || !FT_IS_SCALABLE(face)) {
    throw Error("not a scalable font");
  }
}

bool Typeface::Has(char32_t character) const {
  return FT_Get_Char_Index(face, character) != 0;
}

float Typeface::Advance(char32_t character, FontStyle style) const {
  FT_Fixed advance = 0;
  // Unscaled font units do not depend on the size that Draw last set.
  FT_Get_Advance(face, IndexOf(character), FT_LOAD_NO_SCALE, &advance);
  // Bold makes room for the widening in Draw: at 20 pixels this adds 0.8 pixel, and Draw widens by
  // 51 units of 1/64 pixel.
  return InEms(advance) + (Includes(style, FontStyle::Bold) ? kBoldEms : 0);
}

float Typeface::Kerning(char32_t left, char32_t right) const {
  FT_Vector kerning{};
  FT_Get_Kerning(face, IndexOf(left), IndexOf(right), FT_KERNING_UNSCALED, &kerning);
  return InEms(kerning.x);
}

float Typeface::Ascent() const {
  return InEms(face->ascender);
}

float Typeface::LineHeight() const {
  return InEms(face->ascender - face->descender);
}

GlyphBitmap Typeface::Draw(char32_t character, float pixelSize, FontStyle style) const {
  // Light hinting sharpens the horizontal strokes and leaves the widths alone.
  if (FT_Set_Char_Size(face, 0, RoundToInt(pixelSize * kPerPixel), 0, 0) ||
      FT_Load_Glyph(face, IndexOf(character), FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT)) {
    return {};
  }
  const FT_GlyphSlot slot = face->glyph;
  if (Includes(style, FontStyle::Bold)) {
    FT_Outline_EmboldenXY(&slot->outline, RoundToInt(pixelSize * kBoldEms * kPerPixel), 0);
  }
  if (Includes(style, FontStyle::Italic)) {
    // The second term moves each point right by a fifth of its height above the baseline, so 10
    // pixels up shifts by 2.
    const FT_Matrix slant{kFixedOne, RoundToInt(kItalicSlant * kFixedOne), 0, kFixedOne};
    FT_Outline_Transform(&slot->outline, &slant);
  }
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL)) return {};

  const int width = static_cast<int>(slot->bitmap.width);
  const int height = static_cast<int>(slot->bitmap.rows);
  // FreeType gives the top edge above the baseline. A top of 12 with a height of 15 puts the
  // bottom at -3, as for a letter with a tail.
  GlyphBitmap bitmap{slot->bitmap_left, slot->bitmap_top - height, width, height};
  // FreeType's rows run from the top here, so they are copied in reverse. The pitch, not the
  // width, leads from row to row, as rows may be padded.
  for (int row = height - 1; row >= 0; --row) {
    const uint8_t* start = slot->bitmap.buffer + row * slot->bitmap.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), start, start + width);
  }
  return bitmap;
}

unsigned Typeface::IndexOf(char32_t character) const {
  // A no-break space borrows the glyph of the plain space. If the replacement character is absent
  // too, the result is 0, the font's own glyph for missing characters.
  const unsigned index = FT_Get_Char_Index(face, character == kNoBreakSpace ? ' ' : character);
  return index != 0 ? index : FT_Get_Char_Index(face, kReplacement);
}

float Typeface::InEms(long fontUnits) const {
  return static_cast<float>(fontUnits) / face->units_per_EM;
}

}  // namespace velkor
