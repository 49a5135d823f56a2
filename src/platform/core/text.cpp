/*
 * Converts between numbers and text and between UTF-8 and code points, and splits, joins and edits
 * strings. Trim and WithoutByteOrderMark return views into their argument, whose characters must
 * outlive the result; the other editing functions return new strings. Parse serves the public
 * number parsers as well as FormatFixed and FillPlaceholders, and reports failure as an empty
 * optional. DecodeUtf8 and IsUtf8 read one character at the front, then drop its bytes.
 */
#include "platform/core/text.h"

#include <cxxabi.h>
#include <fmt/core.h>
#include <utf8proc.h>

#include <charconv>
#include <cmath>
#include <memory>

namespace velkor {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // std::from_chars accepts no leading plus, so one is dropped. "+-5" keeps its plus and fails,
  // where otherwise it would pass as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // Leftover characters are a failure, so "12px" gives nothing, and so does a number out of the
  // type's range.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::string FormatNumber(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // The test also catches -0, which would otherwise print with its sign.
  return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string FormatFixed(float value, int decimals) {
  if (!std::isfinite(value)) return FormatNumber(value);
  // Round the 7 digits that a float stands for, not its binary tail: 1.005f gives "1.01".
  const double scaled = *Parse<double>(fmt::format("{:.7g}", value * std::pow(10.0, decimals)));
  // 1.005f is really about 1.004999995. Times 100 and cut to 7 digits it is 100.5, which rounds to
  // 101 and so gives 1.01.
  const double rounded = std::round(scaled) / std::pow(10.0, decimals);
  // A small negative value rounds to -0, and is replaced so that it prints as "0.00" and not
  // "-0.00".
  return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string FillPlaceholders(std::string_view pattern, const std::vector<std::string>& values) {
  std::string text;
  while (!pattern.empty()) {
    // `used` is how many bytes leave the pattern in this step and `piece` is what they turn into.
    // A doubled brace uses two and yields one.
    size_t used = pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1;
    std::string_view piece = pattern.substr(0, 1);
    if (used == 1 && piece == "{") {
      const size_t close = pattern.find_first_not_of("0123456789", 1);
      const bool isClosed = close != std::string_view::npos && pattern[close] == '}';
      // "{}" has no digits to parse, and an index past the end has no value; both are copied as
      // they stand. Inserted values are not searched for placeholders.
      const auto index = isClosed ? Parse<size_t>(pattern.substr(1, close - 1)) : std::nullopt;
      if (index && *index < values.size()) {
        piece = values[*index];
        used = close + 1;
      }
    }
    text += piece;
    pattern.remove_prefix(used);
  }
  return text;
}

std::optional<int> ParseInt(std::string_view text) {
  return Parse<int>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
  return Parse<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
  return Parse<float>(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (;;) {
    const size_t end = text.find(separator);
    pieces.emplace_back(text.substr(0, end));
    // A separator at the very end leaves an empty last piece: "a," gives "a" and "".
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Comparing addresses finds the first piece, so an empty or repeated piece still gets its
    // separator.
    if (&piece != pieces.data()) text += separator;
    text += piece;
  }
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match forever without moving on, so it skips the loop. Replacements are
  // not searched again: "aa" to "a" turns "aaa" into "aa".
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
  }
  return upper;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.substr(text.size() > kMark.size() && text.starts_with(kMark) ? kMark.size() : 0);
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) {
    utf8proc_int32_t character = 0;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto length = utf8proc_iterate(bytes, std::ssize(text), &character);
    characters += length > 0 ? static_cast<char32_t>(character) : kReplacementCharacter;
    // An invalid byte is skipped alone, so the loop moves on each time and can pick up the next
    // valid character.
    text.remove_prefix(length > 0 ? length : 1);
  }
  return characters;
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    utf8proc_int32_t character = 0;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto length = utf8proc_iterate(bytes, std::ssize(text), &character);
    if (length <= 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (char32_t character : characters) {
    utf8proc_uint8_t bytes[4];
    // The length is 0 for a value above U+10FFFF, which therefore adds nothing.
    const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes);
    text.append(reinterpret_cast<const char*>(bytes), length);
  }
  return text;
}

int CountCharacters(std::string_view text) {
  // Counts code points: an "e" followed by a combining accent is 2.
  return static_cast<int>(DecodeUtf8(text).size());
}

std::string Demangle(const char* symbol) {
  // The demangler returns a buffer from malloc, hence std::free, or null for a name that it can't
  // read, in which case the symbol itself is returned.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : symbol;
}

}  // namespace velkor
