/*
 * Makes a grey texture from four octaves of value noise. Each pixel maps to a place on an integer
 * lattice, whose points get hash values that are smoothed with their neighbours and blended across
 * the cell. Nothing is random, so the same size and frequency give the same picture.
 */
#include "sea/map/fog/value_noise.h"

#include "platform/render/texture.h"

namespace velkor {
namespace {

constexpr int kOctaves = 4;

/// In -1..1, and always the same for one lattice point.
float Hash(int x, int y) {
  uint32_t bits = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
  bits = (bits ^ bits >> 15) * 0xC2B2AE3Du;
  // The upper 24 bits fit a float exactly; divided by 8388608 and less 1 they run from -1 to just
  // below 1.
  return static_cast<float>(bits >> 8) / (1 << 23) - 1;
}

/// A quarter of itself, an eighth of each side and a sixteenth of each corner.
float Smoothed(int x, int y) {
  float sum = 0;
  for (const int dy : {-1, 0, 1}) {
    for (const int dx : {-1, 0, 1}) {
      sum += Hash(x + dx, y + dy) / (4 << (dx * dx + dy * dy));
    }
  }
  return sum;
}

float Fade(float t) {
  // Maps 0, 0.5 and 1 to themselves with a slope of zero at both ends, so neighbouring cells join
  // without a crease.
  return t * t * t * (t * (t * 6 - 15) + 10);
}

float Octave(Vector2 place) {
  const int x = FloorToInt(place.x);
  const int y = FloorToInt(place.y);
  const float across = Fade(Repeat(place.x, 1));
  const auto row = [&](int at) { return Lerp(Smoothed(x, at), Smoothed(x + 1, at), across); };
  return Lerp(row(y), row(y + 1), Fade(Repeat(place.y, 1)));
}

float Noise(Vector2 place) {
  float sum = 0;
  for (int octave = 0; octave < kOctaves; ++octave) {
    const float fineness = 1 << octave;
    sum += Octave(place * fineness) / fineness;
  }
  return sum;
}

}  // namespace

std::unique_ptr<Texture> MakeNoiseTexture(int size, float frequency) {
  constexpr float kHighestFrequency = 1e4f;
  const float step = Clamp(frequency, 0.0f, kHighestFrequency) / size;
  return std::make_unique<Texture>(size, size, [size, step](std::span<Color32> pixels) {
    for (int i = 0; i < size * size; ++i) {
      const float grey = (Noise({i % size * step, i / size * step}) + 1) / 2;
      pixels[i] = Color32::From({grey, grey, grey, 1});
    }
  });
}

}  // namespace velkor
