/*
 * Breaks a text into lines and places its characters. The steps depend on each other: Measure sets
 * the advances with kerning, FillLine adds them up into positions and finds the line's end, and
 * AddLine takes the width from both and stacks the line below the one before. Lines are half-open
 * ranges of character indices, each starting where the last one ended. If the text is to be
 * truncated, whole lines are then dropped from the bottom, but never the first.
 */
#include "platform/canvas/text/paragraph.h"

namespace velkor {
namespace {

constexpr int kSpacesInTab = 4;
/// So that a text still fits a rectangle that was sized to it.
constexpr float kSlack = 0.01f;

constexpr std::u32string_view kNeverFirst = U"，。、！？：；）》」』】…,.!?:;)";
constexpr std::u32string_view kNeverLast = U"（《「『【(";

bool IsBlank(char32_t code) {
  return code == ' ' || code == '\t' || code == '\n' || code == '\r';
}

/// Chinese and its neighbours, which are written without spaces.
bool IsIdeographic(char32_t code) {
  return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

}  // namespace

bool Paragraph::Character::HasGlyph() const {
  return !isMarkup && !IsBlank(code);
}

Paragraph::Paragraph(std::string_view text, const TextSettings& settings) {
  for (const StyledCharacter& styled : ParseMarkup(text, settings)) {
    characters.push_back({styled});
  }
  Measure(*settings.font);

  const int count = static_cast<int>(characters.size());
  // FillLine always goes at least one character forward, even if the first glyph is wider than the
  // line, so this loop ends.
  for (int first = 0; first < count; first = lines.back().end) {
    AddLine(first, FillLine(first, settings.wrap ? settings.extents.x : kInfinity), settings);
  }
  if (count == 0 || characters.back().code == '\n') AddLine(count, count, settings);

  while (settings.truncate && lines.size() > 1 && Height() > settings.extents.y + kSlack) {
    lines.pop_back();
  }
  // Characters of dropped lines go too, so that each one left belongs to a line.
  characters.resize(lines.back().end);
}

float Paragraph::Width() const {
  float width = 0;
  for (const Line& line : lines) {
    width = std::max(width, line.width);
  }
  return width;
}

void Paragraph::Measure(const Font& font) {
  Character* previous = nullptr;
  for (Character& character : characters) {
    // Markup keeps an advance of 0 and is not remembered as previous, so two letters with a tag
    // between them are still kerned.
    if (character.isMarkup) continue;
    const char32_t code = character.code;
    if (code == '\t') {
      character.advance = kSpacesInTab * font.Advance(' ', character.size, character.style);
    } else if (code != '\n' && code != '\r') {
      character.advance = font.Advance(code, character.size, character.style);
    }
    if (previous && previous->HasGlyph() && character.HasGlyph()) {
      previous->advance += font.Kerning(previous->code, code, previous->size);
    }
    previous = &character;
  }
}

int Paragraph::FillLine(int first, float width) {
  const int count = static_cast<int>(characters.size());
  float x = 0;
  int previous = -1;  // The last character that is not markup.
  int lastBreak = -1;
  for (int i = first; i < count; ++i) {
    Character& character = characters[i];
    character.x = x;
    if (character.isMarkup) continue;
    if (character.code == '\n') return i + 1;

    x += character.advance;
    if (character.HasGlyph() && previous >= 0) {
      if (MayBreakBetween(previous, i)) lastBreak = i;
      // Only a glyph can overflow, so blanks may hang over the edge. With advances of 10 and a
      // width of 45, "ab cd" overflows at d and breaks before c, the last place allowed. A word
      // with no such place is cut before the glyph that overflows.
      if (x > width + kSlack) return lastBreak >= 0 ? lastBreak : i;
    }
    previous = i;
  }
  return count;
}

bool Paragraph::MayBreakBetween(int before, int after) const {
  const char32_t left = characters[before].code;
  const char32_t right = characters[after].code;
  if (IsBlank(left)) return true;
  // These marks come before the rule for ideographs: a closing mark stays with the character
  // before it, an opening one with the character after it.
  if (kNeverFirst.find(right) != kNeverFirst.npos || kNeverLast.find(left) != kNeverLast.npos) {
    return false;
  }
  return IsIdeographic(left) || IsIdeographic(right);
}

void Paragraph::AddLine(int first, int end, const TextSettings& settings) {
  // Only a line cut for its width counts as wrapped. The comparison has to come first, as it keeps
  // an empty text, where end is 0, from reading index -1.
  const bool wasWrapped = end < std::ssize(characters) && characters[end - 1].code != '\n';
  Line line{first, end};
  float size = 0;
  for (int i = first; i < end; ++i) {
    const Character& character = characters[i];
    if (character.isMarkup) continue;
    size = std::max(size, character.size);
    // Blanks at the end of a wrapped line do not count: "ab " with advances of 10 is 20 wide if
    // wrapped there, and 30 as the last line.
    if (character.HasGlyph() || !wasWrapped) line.width = character.x + character.advance;
  }
  // A line without visible text or blanks takes its height from the size in the settings.
  if (size == 0) size = static_cast<float>(std::max(settings.fontSize, 1));

  line.ascent = settings.font->Ascent(size);
  line.height = settings.font->LineHeight(size);
  if (!lines.empty()) line.top = lines.back().top + lines.back().height * settings.lineSpacing;
  lines.push_back(line);
}

}  // namespace velkor
