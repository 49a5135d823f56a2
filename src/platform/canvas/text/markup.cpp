/*
 * Turns a text with tags into one styled entry per character. A single pass goes from left to
 * right, and at an opening bracket it offers what follows, up to the closing one, to the set of
 * open tags, which changes its state if it knows the tag. Each character then takes its look from
 * that state. Characters of a tag are flagged rather than removed, so indices match those of the
 * decoded text.
 */
#include "platform/canvas/text/markup.h"

#include <algorithm>

#include "platform/core/text.h"

namespace velkor {
namespace {

// The closing bracket must be among the next 64 characters, so a lone opening bracket does not
// cause a search through a long text.
constexpr size_t kLongestTag = 64;

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000000"},  {"blue", "#0000ff"},   {"brown", "#a52a2a"},  {"cyan", "#00ffff"},
    {"green", "#008000"},  {"grey", "#808080"},   {"lime", "#00ff00"},   {"magenta", "#ff00ff"},
    {"red", "#ff0000"},    {"orange", "#ffa500"}, {"purple", "#800080"}, {"white", "#ffffff"},
    {"yellow", "#ffff00"},
};

// Names match in lower case only. Any other value goes to Color::Parse as it stands, and its
// exception becomes an empty result.
std::optional<Color> ParseColor(std::string value) {
  for (const auto& [name, digits] : kNamedColors) {
    if (value == name) value = digits;
  }
  try {
    return Color::Parse(value);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

/// The tags that are open at a point of the text.
class OpenTags {
 public:
  // The settings lie at the bottom of both stacks and are never popped, so front and back can be
  // read at any time.
  explicit OpenTags(const TextSettings& settings)
      : baseStyle(settings.fontStyle), colors{settings.color}, sizes{settings.fontSize} {}

  /// False when what stands between the brackets is no tag of ours.
  bool Apply(const std::string& tag) {
    if (tag == "b" || tag == "/b") return Count(bold, tag);
    if (tag == "i" || tag == "/i") return Count(italic, tag);
    if (tag == "/color") return Close(colors);
    if (tag == "/size") return Close(sizes);

    const size_t equals = tag.find('=');
    // A tag with nothing after the equals sign is refused too, and so stays visible as ordinary
    // text.
    if (equals == std::string::npos || equals + 1 == tag.size()) return false;
    const std::string name = tag.substr(0, equals);
    const std::string value = tag.substr(equals + 1);
    if (name == "color") {
      const std::optional<Color> color = ParseColor(value);
      // Opacity is multiplied by that of the settings, so a faded text fades its coloured parts as
      // well: 0.5 in the tag and 0.5 in the settings give 0.25. A value that cannot be read
      // repeats the current colour, so that its closing tag has an entry of its own to remove.
      // Sizes do the same.
      colors.push_back(color ? color->WithAlpha(color->a * colors.front().a) : colors.back());
    } else if (name == "size") {
      sizes.push_back(ParseInt(value).value_or(sizes.back()));
    }
    return name == "color" || name == "size";
  }

  StyledCharacter Style(char32_t code, bool isMarkup) const {
    // The tags only add bits, so a closing tag cannot take away the bold or italic of the
    // settings.
    const int style = static_cast<int>(baseStyle) | (bold ? static_cast<int>(FontStyle::Bold) : 0) |
                      (italic ? static_cast<int>(FontStyle::Italic) : 0);
    return {code, isMarkup, colors.back(), static_cast<FontStyle>(style),
            static_cast<float>(std::max(sizes.back(), 1))};
  }

 private:
  static bool Count(int& depth, const std::string& tag) {
    // Depth is counted so that nested tags end with the outermost. Without the floor of 0, a
    // surplus closing tag would cancel the next opening one.
    depth = std::max(depth + (tag.front() == '/' ? -1 : 1), 0);
    return true;
  }

  template <class T>
  static bool Close(std::vector<T>& stack) {
    if (stack.size() > 1) stack.pop_back();
    return true;
  }

  FontStyle baseStyle;
  int bold = 0;
  int italic = 0;
  std::vector<Color> colors;
  std::vector<int> sizes;
};

}  // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text, const TextSettings& settings) {
  const std::u32string codes = DecodeUtf8(text);
  OpenTags tags(settings);
  std::vector<StyledCharacter> styled;
  styled.reserve(codes.size());

  size_t markupEnd = 0;
  for (size_t i = 0; i < codes.size(); ++i) {
    if (settings.richText && i >= markupEnd && codes[i] == '<') {
      const std::u32string_view rest = std::u32string_view(codes).substr(i + 1, kLongestTag);
      const size_t length = rest.find('>');
      if (length != rest.npos && tags.Apply(EncodeUtf8(rest.substr(0, length)))) {
        // The 2 stands for the brackets: a bold tag at index 4 has length 1 and ends before 7.
        // Until then, no further bracket is looked at.
        markupEnd = i + length + 2;
      }
    }
    styled.push_back(tags.Style(codes[i], i < markupEnd));
  }
  return styled;
}

}  // namespace velkor
