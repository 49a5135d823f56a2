/*
 * Recolours, spaces out and underlines the glyphs of a text by changing its mesh after the text
 * has laid it out. ModifyMesh drives it: it reads the layout, edits the glyphs' vertices in place,
 * writes them back and then adds the underlines as extra quads. Spacing moves vertices only and
 * leaves the generator's layout as it was, so the underline code adds the same shifts again. The
 * generator measures in pixels, which are divided by its pixels per unit to match the mesh.
 */
#include "ui/mesh_effects/text_expand.h"

#include <algorithm>

#include "platform/canvas/text/font.h"
#include "platform/canvas/text/text.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/core/type_builder.h"

namespace velkor {
namespace {

// Two triangles to a glyph.
constexpr size_t kGlyphVertices = 6;
constexpr char32_t kUnderlineCharacter = U'*';

// The size is in pixels, hence the factor on the font size.
Glyph UnderlineGlyph(const Text& text) {
  return text.GetFont()->GetGlyph(kUnderlineCharacter, text.FontSize() * text.PixelsPerUnit(),
                                  text.GetFontStyle());
}

}  // namespace

void TextExpand::Describe(TypeBuilder<TextExpand>& type) {
  type.Base<MeshModifier>()
      .Field<&TextExpand::useGradientColor>("useGradientColor", Stored)
      .Field<&TextExpand::gradientColor1>("gradientColor1", Stored)
      .Field<&TextExpand::gradientColor2>("gradientColor2", Stored)
      .Field<&TextExpand::gradientColor3>("gradientColor3", Stored)
      .Field<&TextExpand::gradientColor4>("gradientColor4", Stored)
      .Field<&TextExpand::useAlign>("useAlign", Stored)
      .Field<&TextExpand::wordSpace>("wordSpace", Stored)
      .Field<&TextExpand::lineSpace>("lineSpace", Stored)
      .Field<&TextExpand::useUnderline>("useUnderline", Stored)
      .Field<&TextExpand::ignoreBreakSign>("ignoreBreakSign", Stored)
      .Field<&TextExpand::lineHeight>("lineHeight", Stored)
      .Field<&TextExpand::lineHeightJustify>("lineHeightJustify", Stored)
      .Field<&TextExpand::lineOffset>("lineOffset", Stored)
      .Field<&TextExpand::lineAlignToMiddle>("lineAlignToMiddle", Stored)
      .Field<&TextExpand::lineColor>("lineColor", Stored)
      .Field<&TextExpand::useCustomLineIndexArray>("useCustomLineIndexArray", Stored)
      .Field<&TextExpand::customLineIndexArray>("customLineIndexArray", Stored);
}

// ReadLayout has to run before the rest, since the columns and characters it stores are used by
// both the alignment and the underlines.
void TextExpand::ModifyMesh(VertexHelper& mesh) {
  if (!IsRunning() || !text || !(useUnderline || useAlign || useGradientColor)) return;
  const std::vector<int>& glyphs = Generated().GlyphCharacters();
  // The check for no glyphs also protects the remainder by glyphs.size() below.
  if (text->GetRect().width <= 0 || text->GetRect().height <= 0 || glyphs.empty()) return;
  ReadLayout();

  std::vector<Vertex> stream = mesh.TriangleList();
  for (size_t g = 0; g < stream.size() / kGlyphVertices; ++g) {
    const std::span glyph = std::span(stream).subspan(g * kGlyphVertices, kGlyphVertices);
    if (useGradientColor) SetGradientColors(glyph);
    // A shadow before this effect has repeated the glyphs.
    if (useAlign) DoAlign(glyph, glyphs[g % glyphs.size()]);
  }
  // The underlines are added after the edited glyphs are back, so neither the gradient nor the
  // spacing touches them.
  mesh.Clear();
  mesh.AddTriangleList(stream);
  if (!useUnderline) return;
  if (useCustomLineIndexArray) {
    DrawCustomLine(mesh);
  } else {
    DrawAllLinesLine(mesh);
  }
}

int TextExpand::GetCharInLineIndex(int charIndex) const {
  if (charIndex >= std::ssize(Generated().Characters())) return -1;
  const std::vector<TextLine>& lines = Generated().Lines();
  const auto next = std::ranges::upper_bound(lines, charIndex, {}, &TextLine::firstCharacter);
  return static_cast<int>(next - lines.begin()) - 1;
}

float TextExpand::GetLineBottomY(int lineIndex) const {
  const TextLine& line = Generated().Lines().at(lineIndex);
  const float base = line.top - (lineAlignToMiddle ? line.height / 2 : line.height);
  return base / Generated().Settings().pixelsPerUnit - lineOffset +
         (useAlign ? lineSpace * lineIndex : 0);
}

// The columns must come from the current layout, so ReadLayout has to have run since the text
// changed. An index out of range throws.
Vector2 TextExpand::GetCharCursorPos(int charIdx) const {
  Vector2 cursor =
      Generated().Characters().at(charIdx).cursor / Generated().Settings().pixelsPerUnit;
  if (useAlign) cursor.x += wordSpace * columns.at(charIdx);
  return cursor;
}

void TextExpand::OnWake() {
  text = GetComponent<Text>();
  if (text) text->materialChanged.Subscribe(*this, &TextExpand::OnFontMaterialChanged);
}

void TextExpand::OnFontMaterialChanged() {
  // The underline's uv points into the font's texture, so it may be stale once the font material
  // changes. The glyph effects hold no such reference.
  if (useUnderline) SetGraphicDirty();
}

const TextGenerator& TextExpand::Generated() const {
  return text->Generator();
}

// A column counts the characters of some width that precede a character on its line. Widths of 10,
// 0 and 10 give columns 0, 1 and 1, so a character without width adds no spacing.
void TextExpand::ReadLayout() {
  // Decoded so that an index counts characters and not bytes.
  textChars = DecodeUtf8(text->GetText());
  const std::vector<TextCharacter>& characters = Generated().Characters();
  columns.assign(characters.size(), 0);
  for (int i = 1; i < std::ssize(characters); ++i) {
    // The first character of a line keeps column 0.
    if (GetCharInLineIndex(i) != GetCharInLineIndex(i - 1)) continue;
    columns[i] = columns[i - 1] + (characters[i - 1].width > 0);
  }
}

void TextExpand::SetGradientColors(std::span<Vertex> glyph) const {
  // The first and last vertices are one corner of the quad, and the two in the middle are the
  // opposite one, so each pair must share a colour. The text's own vertex colours are overwritten.
  const std::array<Color32, kGlyphVertices> colors{gradientColor1, gradientColor2, gradientColor4,
                                                   gradientColor4, gradientColor3, gradientColor1};
  for (size_t j = 0; j < colors.size(); ++j) {
    glyph[j].color = colors[j];
  }
}

// The shift grows along the line and from line to line: wordSpace 4 moves column 3 by 12.
void TextExpand::DoAlign(std::span<Vertex> glyph, int charIndex) const {
  const Vector3 offset{wordSpace * columns[charIndex], lineSpace * GetCharInLineIndex(charIndex),
                       0};
  for (Vertex& vertex : glyph) {
    vertex.position += offset;
  }
}

void TextExpand::DrawAllLinesLine(VertexHelper& mesh) const {
  // With no visible characters the last index is -1, and nothing is drawn.
  Underline(mesh, 0, Generated().VisibleCharacterCount() - 1, GetUnderlineCharUV());
}

void TextExpand::DrawCustomLine(VertexHelper& mesh) const {
  const Vector2 uv = GetUnderlineCharUV();
  for (const auto& [x, y] : customLineIndexArray) {
    // A pair may come in either order and includes both ends: 7 and 2 underline characters 2 to 7.
    Underline(mesh, std::min(x, y), std::max(x, y), uv);
  }
}

// Cuts the range at line breaks, as each line needs its own quad. With lines starting at 0 and 5,
// the range 3 to 6 becomes 3 to 4 and 5 to 6. A line outside the range ends up with first above
// last, which the callee skips.
void TextExpand::Underline(VertexHelper& mesh, int first, int last, Vector2 uv) const {
  const std::vector<TextLine>& lines = Generated().Lines();
  for (int line = 0; line < std::ssize(lines); ++line) {
    const int end = line + 1 < std::ssize(lines) ? lines[line + 1].firstCharacter
                                                 : Generated().VisibleCharacterCount();
    AddUnderlineVertTriangle(mesh, std::max(first, lines[line].firstCharacter),
                             std::min(last, end - 1), GetLineBottomY(line), uv);
  }
}

void TextExpand::AddUnderlineVertTriangle(VertexHelper& mesh, int first, int last, float bottomY,
                                          Vector2 uv) const {
  const bool isInText = last >= 0 && last < std::ssize(textChars);
  // Keeps the underline from covering a closing line break. A line that holds nothing else then
  // has an empty range.
  if (ignoreBreakSign && isInText && textChars[last] == U'\n') --last;
  if (first > last) return;

  // With bottomY 10 and lineHeight 4, the quad spans 6 to 10, or 8 to 12 when justified.
  const float top = bottomY + (lineHeightJustify ? lineHeight / 2 : 0);
  const float left = GetCharCursorPos(first).x;
  const float right = GetCharCursorPos(last).x +
                      Generated().Characters()[last].width / Generated().Settings().pixelsPerUnit;
  // All the corners share one uv, so the quad takes a single point of the font texture and is
  // evenly coloured.
  const auto at = [&](float x, float y) { return Vertex{{x, y, 0}, lineColor, uv}; };
  const float bottom = top - lineHeight;
  mesh.AddTriangleList(std::array{at(left, top), at(right, top), at(right, bottom), at(left, top),
                                  at(right, bottom), at(left, bottom)});
}

Vector2 TextExpand::GetUnderlineCharUV() const {
  // The centre of the glyph is used, away from its edges. If the font lacks the character, the
  // underline is still drawn, with a zero uv.
  if (text->GetFont()->HasCharacter(kUnderlineCharacter)) return UnderlineGlyph(*text).uv.Center();
  Log::Warning("GetCharacterInfo failed");
  return {};
}

}  // namespace velkor
