#pragma once

#include "platform/canvas/text/markup.h"

namespace velkor {

/// A text measured and broken into lines, in canvas units from its upper left corner.
class Paragraph {
 public:
  struct Character : StyledCharacter {
    bool HasGlyph() const;

    float x = 0;
    float advance = 0;
  };

  struct Line {
    int first = 0;
    int end = 0;
    float width = 0;  ///< Without the blanks that it was wrapped at.
    float top = 0;    ///< Downward.
    float ascent = 0;
    float height = 0;
  };

  /// `settings` must have a font.
  Paragraph(std::string_view text, const TextSettings& settings);

  float Width() const;
  float Height() const { return lines.back().top + lines.back().height; }

  std::vector<Character> characters;
  std::vector<Line> lines;  ///< Never empty.

 private:
  void Measure(const Font& font);
  /// Places the characters from `first` on, and answers where their line ends.
  int FillLine(int first, float width);
  bool MayBreakBetween(int before, int after) const;
  void AddLine(int first, int end, const TextSettings& settings);
};

}  // namespace velkor
