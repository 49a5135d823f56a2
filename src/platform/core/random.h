#pragma once

#include <cstdint>

#include "platform/core/describe.h"

namespace velkor {

/// The one generator that the whole game draws from. Main thread only.
class Random {
 public:
  static void Describe(TypeBuilder<Random>& type);

  /// For tests and tools. Left alone, the generator differs from run to run.
  static void Seed(uint64_t seed);

  /// Excludes `max`; an empty range gives `min`. The bounds may come in either order.
  static int Range(int min, int max);
  /// Includes `max`.
  static float Range(float min, float max);
  /// In 0..1, both included.
  static float Value();
};

}  // namespace velkor
