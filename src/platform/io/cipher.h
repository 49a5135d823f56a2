#pragma once

#include <string>
#include <string_view>

namespace velkor {

/// AES-128 in CFB mode with 128-bit feedback, over PKCS#7-padded data. Both operations throw if the
/// key or the initialisation vector is not 16 bytes long.
std::string EncryptAesCfb(std::string_view plain, std::string_view key, std::string_view iv);

/// Also throws if the length or the padding is wrong.
std::string DecryptAesCfb(std::string_view encrypted, std::string_view key, std::string_view iv);

}  // namespace velkor
