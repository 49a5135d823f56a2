/*
 * Writes and reads the big-endian length that goes before a message body.
 */
#include "net/wire.h"

#include <cstdint>

#include "platform/core/error.h"

namespace velkor {

std::string PrefixLength(std::string_view body) {
  std::string bytes;
  bytes.reserve(kLengthSize + body.size());
  for (const int shift : {24, 16, 8, 0}) {
    // The cast keeps the lowest eight bits: a body of 300 bytes gets 0, 0, 1, 44.
    bytes += static_cast<char>(body.size() >> shift);
  }
  bytes += body;
  return bytes;
}

size_t ReadLength(std::string_view field) {
  uint32_t length = 0;
  for (const char byte : field.substr(0, kLengthSize)) {
    length = length << 8 | static_cast<unsigned char>(byte);
  }
  // A negative length has its top bit set, so as an unsigned number it is above the bound too.
  if (length > kMaxMessageSize) {
    throw Error("message length {} is not within 0 to {}", static_cast<int32_t>(length),
                kMaxMessageSize);
  }
  return length;
}

}  // namespace velkor
