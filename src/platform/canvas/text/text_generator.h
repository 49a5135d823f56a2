#pragma once

#include <string>
#include <vector>

#include "platform/canvas/layout/layout.h"
#include "platform/canvas/text/font.h"
#include "platform/canvas/vertex_helper.h"

namespace velkor {

/// How a text is set. Sizes are canvas units.
struct TextSettings {
  bool operator==(const TextSettings&) const = default;

  Ref<Font> font;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  Color color;
  Alignment alignment = Alignment::UpperLeft;
  float lineSpacing = 1;  ///< A factor on the line height.
  bool richText = true;   ///< Whether color, b, i and size tags are markup.
  bool wrap = true;
  bool truncate = false;  ///< Drops the lines, after the first, that reach below the extents.
  Vector2 extents;
  Vector2 pivot{0.5f, 0.5f};  ///< The origin, as a fraction of the extents.
  float pixelsPerUnit = 1;
};

struct TextCharacter {
  Vector2 cursor;  ///< Its left edge, at the top of its line.
  float width = 0;
};

struct TextLine {
  int firstCharacter = 0;
  float top = 0;
  float height = 0;
  float leading = 0;  ///< The gap between it and the next line.
};

/// Lays out a text. All its results are in pixels: divide by `pixelsPerUnit` for canvas units.
/// Indices count the characters of the text as given, markup included.
class TextGenerator {
 public:
  /// Costs next to nothing when neither argument has changed since the last call.
  void Generate(const std::string& text, const TextSettings& settings);

  /// These lay the text out without making glyphs, and leave the results below alone. The width is
  /// that with no wrapping; the height, that at the width of the extents with no truncating.
  static float PreferredWidth(const std::string& text, TextSettings settings);
  static float PreferredHeight(const std::string& text, TextSettings settings);

  /// Those of the last `Generate`.
  const TextSettings& Settings() const { return lastSettings; }
  /// Upper left, upper right, lower right and lower left of each character but for spaces, tabs,
  /// line feeds, carriage returns and markup. A no-break space has its four.
  const std::vector<Vertex>& Vertices() const { return vertices; }
  /// For each four vertices, the index of their character.
  const std::vector<int>& GlyphCharacters() const { return glyphCharacters; }
  /// One for each character that was not truncated, and one more for the place after the last.
  const std::vector<TextCharacter>& Characters() const { return characters; }
  int VisibleCharacterCount() const { return std::max<int>(characters.size(), 1) - 1; }
  /// At least one, even for an empty text, provided that there is a font.
  const std::vector<TextLine>& Lines() const { return lines; }

 private:
  void Fill();

  std::string lastText;
  TextSettings lastSettings;
  int textureVersion = -1;

  std::vector<Vertex> vertices;
  std::vector<int> glyphCharacters;
  std::vector<TextCharacter> characters;
  std::vector<TextLine> lines;
};

}  // namespace velkor
