/*
 * Judges a character by the first letter of its Unicode category. Tab to carriage return and next
 * line are tested apart, because Unicode files them under control characters.
 */
#include "platform/core/characters.h"

#include <utf8proc.h>

namespace velkor {

bool IsPunctuationOrSpace(char32_t character) {
  constexpr char32_t kNextLine = 0x85;
  if ((character >= U'\t' && character <= U'\r') || character == kNextLine) return true;
  const char majorClass = utf8proc_category_string(static_cast<utf8proc_int32_t>(character))[0];
  return majorClass == 'P' || majorClass == 'S' || majorClass == 'Z';
}

}  // namespace velkor
