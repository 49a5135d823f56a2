#pragma once

#include <array>
#include <cstdint>

namespace velkor {

/// A random identifier, as its 16 bytes: the first three groups with their lowest byte first, then
/// the last eight bytes as they are written.
using Guid = std::array<uint8_t, 16>;

/// A fresh random identifier, with its version and variant marked. It draws nothing from `Random`.
Guid NewGuid();

/// The local date and time, in units of 100 ns since the first of January of the year 1.
int64_t LocalDateTimeTicks();

}  // namespace velkor
