#include "platform/core/guid.h"

#include <chrono>
#include <ctime>
#include <random>

namespace velkor {
namespace {

constexpr size_t kVersionByte = 7;
constexpr size_t kVariantByte = 8;
/// The ticks from the year 1 to the start of 1970.
constexpr int64_t kTicksTo1970 = 621'355'968'000'000'000;
constexpr int64_t kTicksPerSecond = 10'000'000;

}  // namespace

Guid NewGuid() {
  // For the process: ids must differ from one world to the next as well, and none is repeatable.
  static std::mt19937_64 generator{std::random_device()()};
  Guid guid;
  for (size_t i = 0; i < guid.size(); i += 8) {
    uint64_t bits = generator();
    for (size_t j = 0; j < 8; ++j, bits >>= 8) {
      guid[i + j] = static_cast<uint8_t>(bits);
    }
  }
  guid[kVersionByte] = static_cast<uint8_t>((guid[kVersionByte] & 0x0f) | 0x40);
  guid[kVariantByte] = static_cast<uint8_t>((guid[kVariantByte] & 0x3f) | 0x80);
  return guid;
}

int64_t LocalDateTimeTicks() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const int64_t sinceEpoch = duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
  return kTicksTo1970 + sinceEpoch + int64_t{local.tm_gmtoff} * kTicksPerSecond;
}

}  // namespace velkor
