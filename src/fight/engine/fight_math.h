#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// The small conversions that the rules are written in. Their float forms are part of the rules:
// 15 % of 100 rounds up to 16, because 0.15 is a little more as a float.

namespace velkor {

inline float FromPercent(int percent) {
  return static_cast<float>(percent) / 100;
}

inline float FromMilliseconds(int milliseconds) {
  return static_cast<float>(milliseconds) / 1000;
}

inline float Ratio(int part, int whole) {
  return static_cast<float>(part) / static_cast<float>(whole);
}

/// The nearest int: numbers from tables stop at the ends of the range instead of wrapping round.
inline int Saturate(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline void Increase(int& value, int64_t amount) {
  value = Saturate(value + amount);
}

/// `percent` % of `value`, exactly, rounded down.
inline int64_t PercentFloor(int64_t percent, int64_t value) {
  const int64_t product = percent * value;
  return product / 100 - (product % 100 < 0 ? 1 : 0);
}

/// `percent` % of `value`, exactly, rounded up.
inline int64_t PercentCeil(int64_t percent, int64_t value) {
  return -PercentFloor(-percent, value);
}

}  // namespace velkor
