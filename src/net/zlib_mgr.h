#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace velkor {

/// The packet codec's compression: zlib streams at the default level. Decompressing throws if the
/// stream is corrupt or holds more than `kMaxMessageSize` bytes.
class ZlibMgr {
 public:
  static std::string compressBytes(std::string_view sourceByte);
  static std::string deCompressBytes(std::string_view sourceByte);

  static std::stringstream compressStream(std::istream& source);
  static std::stringstream deCompressStream(std::istream& source);

  /// Copies all that is left of `input`, then flushes `output`.
  static void CopyStream(std::istream& input, std::ostream& output);
};

}  // namespace velkor
