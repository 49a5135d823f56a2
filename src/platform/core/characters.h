#pragma once

namespace velkor {

/// Whether Unicode counts it as punctuation, a symbol, a separator or white space.
bool IsPunctuationOrSpace(char32_t character);

}  // namespace velkor
