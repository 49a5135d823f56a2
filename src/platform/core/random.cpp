#include "platform/core/random.h"

#include <random>

namespace velkor {
namespace {

// The standard fixes this engine's output but not its distributions', so the ranges are cut by
// hand.
std::mt19937_64& Generator() {
  // Not a service of the world: the fight rules draw from it where there is none. A repeatable run
  // seeds it.
  static std::mt19937_64 generator{std::random_device()()};
  return generator;
}

}  // namespace

void Random::Seed(uint64_t seed) {
  Generator().seed(seed);
}

int Random::Range(int min, int max) {
  if (min == max) return min;
  const int64_t span = int64_t{max} - min;
  const auto offset = static_cast<int64_t>(Generator()() % static_cast<uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Random::Range(float min, float max) {
  return min + (max - min) * Value();
}

float Random::Value() {
  constexpr uint32_t kLargest = (1 << 24) - 1;
  return static_cast<float>(Generator()() & kLargest) / kLargest;
}

}  // namespace velkor
