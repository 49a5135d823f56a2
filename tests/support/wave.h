#pragma once

#include <cstdint>
#include <string>

namespace velkor {

/// A silent WAV file: mono, one byte a sample.
inline std::string Wave(float seconds) {
  constexpr uint32_t kRate = 8000;
  const auto word = [](uint32_t value) { return std::string(reinterpret_cast<char*>(&value), 4); };
  const auto size = static_cast<uint32_t>(seconds * kRate);
  return "RIFF" + word(36 + size) + "WAVEfmt " + word(16) + word(0x10001) + word(kRate) +
         word(kRate) + word(0x80001) + "data" + word(size) + std::string(size, '\x80');
}

}  // namespace velkor
