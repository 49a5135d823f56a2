#pragma once

#include <cstdint>
#include <string>

#include "platform/core/describe.h"

namespace velkor {

/// Channels in 0..1; opaque white by default. Content writes one as "#rrggbb" or "#rrggbbaa".
struct Color {
  static void Describe(TypeBuilder<Color>& type);

  /// Takes "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa", and throws for anything else.
  static Color Parse(const std::string& text);
  /// All three in 0..1.
  static Color FromHsv(float hue, float saturation, float value);
  void ToHsv(float& hue, float& saturation, float& value) const;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
  constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;

  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// A colour of one byte a channel, as vertices and textures hold it.
struct Color32 {
  static void Describe(TypeBuilder<Color32>& type);

  /// Clamps and rounds.
  static Color32 From(Color color);
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  bool operator==(const Color32&) const = default;

  uint8_t r = 255;
  uint8_t g = 255;
  uint8_t b = 255;
  uint8_t a = 255;
};

}  // namespace velkor
