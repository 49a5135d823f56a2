/*
 * Runs packet contents through AES in CFB mode with the configured key and IV, and turns a thrown
 * Error into a log entry and an empty optional.
 */
#include "net/aes.h"

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/io/cipher.h"

namespace velkor {
namespace {

std::optional<std::string> Apply(decltype(&EncryptAesCfb) operation, std::string_view content) {
  try {
    // An empty string returned here still counts as success; only nullopt means failure.
    return operation(content, AES::Key, AES::IV);
  } catch (const Error& error) {
    Log::Error("AES: {}", error.what());
    return std::nullopt;
  }
}

}  // namespace

const std::string_view AES::Key = VELKOR_PACKET_KEY;
const std::string_view AES::IV = VELKOR_PACKET_IV;

std::optional<std::string> AES::AESEncrypt(std::string_view content) {
  return Apply(EncryptAesCfb, content);
}

std::optional<std::string> AES::AESDecrypt(std::string_view content) {
  return Apply(DecryptAesCfb, content);
}

}  // namespace velkor
