#pragma once

#include <string_view>
#include <vector>

#include "platform/canvas/text/text_generator.h"

namespace velkor {

/// A character with the look that the tags around it give it.
struct StyledCharacter {
  char32_t code = 0;
  bool isMarkup = false;
  Color color;
  FontStyle style = FontStyle::Normal;
  float size = 0;  ///< Canvas units.
};

/// One entry for each character, the tags' own included. A tag left open runs to the end, one
/// closed too often does nothing, and anything else in angle brackets is ordinary text.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, const TextSettings& settings);

}  // namespace velkor
