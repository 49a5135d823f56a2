#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velkor {

/// The packet codec's cipher. A failure is logged and gives nothing.
class AES {
 public:
  /// The build settings VELKOR_PACKET_KEY and VELKOR_PACKET_IV, 16 bytes each.
  static const std::string_view Key;
  static const std::string_view IV;

  static std::optional<std::string> AESEncrypt(std::string_view content);
  static std::optional<std::string> AESDecrypt(std::string_view content);
};

}  // namespace velkor
