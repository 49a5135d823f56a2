/*
 * Sets a text into lines and places four vertices for each glyph. Generate keeps copies of its
 * arguments and of the font's texture version, and calls Fill only when one of them differs. Fill
 * reads those copies, has Paragraph lay them out in canvas units and scales the results to pixels.
 * The two measuring functions build a Paragraph of their own and touch none of that state.
 */
#include "platform/canvas/text/text_generator.h"

#include "platform/canvas/text/paragraph.h"

namespace velkor {
namespace {

void AddCorners(std::vector<Vertex>& vertices, const Glyph& glyph, Vector2 pen, Color32 color) {
  // Each pair is a fraction of the box, and the same pair picks the place in the texture, so the
  // two stay matched.
  for (const Vector2 corner : {Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}, Vector2{0, 0}}) {
    vertices.push_back({Vector3(pen + glyph.box.Min() + Scale(glyph.box.Size(), corner)), color,
                        glyph.uv.Min() + Scale(glyph.uv.Size(), corner)});
  }
}

}  // namespace

void TextGenerator::Generate(const std::string& text, const TextSettings& settings) {
  const auto currentVersion = [&] { return settings.font ? settings.font->TextureVersion() : -1; };
  if (text == lastText && settings == lastSettings && textureVersion == currentVersion()) return;
  lastText = text;
  lastSettings = settings;

  // Twice when the font's texture filled up half way.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Read before filling, since fetching glyphs can change the version and leave earlier vertices
    // with outdated uvs. If the second attempt changes it too, the value kept here no longer
    // matches, and the next Generate fills again.
    textureVersion = currentVersion();
    Fill();
    if (textureVersion == currentVersion()) break;
  }
}

float TextGenerator::PreferredWidth(const std::string& text, TextSettings settings) {
  settings.wrap = false;
  settings.truncate = false;
  return settings.font ? Paragraph(text, settings).Width() * settings.pixelsPerUnit : 0;
}

float TextGenerator::PreferredHeight(const std::string& text, TextSettings settings) {
  settings.truncate = false;
  return settings.font ? Paragraph(text, settings).Height() * settings.pixelsPerUnit : 0;
}

void TextGenerator::Fill() {
  vertices.clear();
  glyphCharacters.clear();
  characters.clear();
  lines.clear();
  const TextSettings& settings = lastSettings;
  if (!settings.font) return;

  const Paragraph paragraph(lastText, settings);
  const float scale = settings.pixelsPerUnit;
  const Vector2 share = LeadingShare(settings.alignment);
  const Vector2 lowerLeft = -Scale(settings.extents, settings.pivot);
  // The share says how much of the spare height goes above the text. With extents 100 high, a
  // pivot of 0.5, a paragraph 40 high and a share of 0.5, the top is -50 + 100 - 60 * 0.5 = 20.
  const float top =
      lowerLeft.y + settings.extents.y - (settings.extents.y - paragraph.Height()) * share.y;

  Vector2 end;
  for (const Paragraph::Line& line : paragraph.lines) {
    const Vector2 origin{lowerLeft.x + (settings.extents.x - line.width) * share.x, top - line.top};
    const float height = line.height * scale;
    lines.push_back({line.first, origin.y * scale, height, height * (settings.lineSpacing - 1)});
    end = (origin + Vector2{line.width, 0}) * scale;

    for (int i = line.first; i < line.end; ++i) {
      const Paragraph::Character& character = paragraph.characters[i];
      const Vector2 cursor = (origin + Vector2{character.x, 0}) * scale;
      characters.push_back({cursor, character.advance * scale});
      if (!character.HasGlyph()) continue;

      const Glyph glyph =
          settings.font->GetGlyph(character.code, character.size * scale, character.style);
      // Glyphs start on whole pixels, but the cursor keeps its fraction, so the rounding does not
      // add up along a line.
      const Vector2 pen{Round(cursor.x), Round(cursor.y - line.ascent * scale)};
      AddCorners(vertices, glyph, pen, Color32::From(character.color));
      glyphCharacters.push_back(i);
    }
  }
  // Without a font Fill returns before this, and VisibleCharacterCount then gives 0 for the empty
  // list.
  characters.push_back({end, 0});
}

}  // namespace velkor
