/*
 * Turns a canvas text into quads and answers how large it would like to be. Both paths gather the
 * fields into one TextSettings through GenerationSettings and get pixels back from TextGenerator,
 * which they divide by the pixels per unit to return to canvas units. Measuring goes through the
 * generator's static functions, so it does not disturb the layout kept behind the mesh.
 */
#include "platform/canvas/text/text.h"

#include <array>

#include "platform/canvas/canvas.h"
#include "platform/render/texture.h"

namespace velkor {

Ref<Font> Text::GetFont() const {
  return font ? font : Font::Default();
}

float Text::preferredWidth() {
  return TextGenerator::PreferredWidth(text, GenerationSettings({})) / PixelsPerUnit();
}

float Text::preferredHeight() {
  // The zero height cuts nothing off, because PreferredHeight turns truncating off.
  const TextSettings settings = GenerationSettings({GetRect().width, 0});
  return TextGenerator::PreferredHeight(text, settings) / settings.pixelsPerUnit;
}

float Text::PixelsPerUnit() const {
  const Ref<Canvas> canvas = GetCanvas();
  return canvas ? canvas->ScaleFactor() : 1;
}

TextSettings Text::GenerationSettings(Vector2 extents) const {
  const RectTransform* rect = GetTransform().AsRect();
  return {.font = GetFont(),
          .fontSize = fontSize,
          .fontStyle = fontStyle,
          .color = GetColor(),
          .alignment = alignment,
          .lineSpacing = lineSpacing,
          .richText = richText,
          .wrap = wrap,
          .truncate = truncate,
          .extents = extents,
          .pivot = rect ? rect->Pivot() : Vector2(),
          .pixelsPerUnit = PixelsPerUnit()};
}

Ref<Texture> Text::mainTexture() const {
  return GetFont()->GetTexture();
}

LayoutSize Text::Measure(Axis axis) {
  return {.preferred = axis == Axis::Horizontal ? preferredWidth() : preferredHeight()};
}

void Text::OnPopulateMesh(VertexHelper& toFill) {
  const TextSettings settings = GenerationSettings(GetRect().Size());
  generator.Generate(text, settings);

  std::array<Vertex, 4> quad;
  for (size_t i = 0; i < generator.Vertices().size(); ++i) {
    // The same array serves every quad and is sent when its last corner is filled: vertices 4 to 7
    // overwrite 0 to 3 and go out at i = 7.
    Vertex& corner = quad[i % quad.size()];
    corner = generator.Vertices()[i];
    corner.position = corner.position / settings.pixelsPerUnit;
    if (&corner == &quad.back()) toFill.AddQuad(quad);
  }
}

void Text::OnParentChanged() {
  // Compares with the settings of the last Generate, so a move between canvases of equal scale
  // keeps the mesh.
  if (generator.Settings().pixelsPerUnit != PixelsPerUnit()) SetVerticesDirty();
}

}  // namespace velkor
