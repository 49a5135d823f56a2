/*
 * Converts colours between hex text, float channels, hue with saturation and value, and bytes.
 */
#include "platform/core/color.h"

#include <algorithm>
#include <charconv>

#include "platform/core/error.h"
#include "platform/core/math.h"

namespace velkor {

Color Color::Parse(const std::string& text) {
  const size_t length = text.size();
  // The length, "#" included, tells whether a channel has one digit or two. Text without alpha
  // leaves the fourth channel at 1.
  const size_t width = length == 4 || length == 5 ? 1 : 2;
  bool isValid = text.starts_with('#') && (width == 1 || length == 7 || length == 9);

  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; isValid && 1 + i * width < length; ++i) {
    const char* digits = text.data() + 1 + i * width;
    unsigned value = 0;
    // Parsing stops at the first character that is not a hex digit, so ending short means bad
    // text. Dividing by 15 or 255 makes "f" and "ff" both 1.
    isValid = std::from_chars(digits, digits + width, value, 16).ptr == digits + width;
    channels[i] = value / (width == 1 ? 15.0f : 255.0f);
  }
  if (!isValid) throw Error("expected a colour such as \"#ff8000\", got \"{}\"", text);
  return {channels[0], channels[1], channels[2], channels[3]};
}

Color Color::FromHsv(float hue, float saturation, float value) {
  const auto channel = [&](float sector) {
    // Each channel is the same curve, shifted round the hue circle. For hue 1/3 at full saturation
    // and value, k is 1, 5 and 3, which gives (0, 1, 0), green.
    const float k = Repeat(sector + hue * 6, 6);
    return value - value * saturation * Clamp01(std::min(k, 4 - k));
  };
  return {channel(5), channel(3), channel(1), 1};
}

void Color::ToHsv(float& hue, float& saturation, float& value) const {
  value = std::max({r, g, b});
  const float range = value - std::min({r, g, b});
  saturation = value == 0 ? 0 : range / value;

  float sector = 0;
  if (range > 0 && value == r) {
    sector = (g - b) / range;
  } else if (range > 0 && value == g) {
    sector = 2 + (b - r) / range;
  } else if (range > 0) {
    sector = 4 + (r - g) / range;
  }
  // Magenta has sector -1, which Repeat turns into 5/6. Greys have no range and get hue 0.
  hue = Repeat(sector / 6, 1);
}

Color32 Color32::From(Color color) {
  const auto byte = [](float channel) {
    return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace velkor
