#pragma once

#include <cmath>
#include <limits>

// Scalar arithmetic as the game expects it: 32-bit floats, and no input that is undefined.

namespace velkor {

inline constexpr float kPi = 3.14159274f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Unlike std::clamp it allows min > max, and tests min first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
  if (value < min) return min;
  return value > max ? max : value;
}

constexpr float Clamp01(float value) {
  return Clamp(value, 0.0f, 1.0f);
}

/// 1 for zero.
constexpr float Sign(float value) {
  return value >= 0 ? 1.0f : -1.0f;
}

/// For floats, vectors and colours.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Drops the fraction. NaN gives 0, and a value out of range the nearest int.
constexpr int ToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (value != value) return 0;
  return static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

inline int FloorToInt(float value) {
  return ToInt(std::floor(value));
}
inline int CeilToInt(float value) {
  return ToInt(std::ceil(value));
}

/// Halves go to the even neighbour.
inline float Round(float value) {
  return std::nearbyint(value);
}
inline int RoundToInt(float value) {
  return ToInt(Round(value));
}

/// An order for sorting that NaN cannot break: it comes last.
constexpr bool SortsBefore(float a, float b) {
  return a < b || (a == a && b != b);
}

bool Approximately(float a, float b);

/// `value` wrapped into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);

/// The shortest turn between two angles, in -180..180 degrees.
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);

/// One step of a critically damped spring that takes about `smoothTime` and never overshoots.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime);

}  // namespace velkor
