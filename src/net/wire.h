#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velkor {

/// The most that a peer can make us hold for one message, in bytes.
inline constexpr size_t kMaxMessageSize = 64 * 1024 * 1024;

/// Bytes in a length field: a signed big-endian integer.
inline constexpr size_t kLengthSize = 4;

/// The length of `body`, then `body`.
std::string PrefixLength(std::string_view body);

/// The length that `field` starts with. Throws if it is negative or above `kMaxMessageSize`.
size_t ReadLength(std::string_view field);

}  // namespace velkor
