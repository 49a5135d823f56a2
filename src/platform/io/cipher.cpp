/*
 * Encrypts and decrypts whole strings in memory with one shared transform. Encryption pads a copy
 * of the input and sends it through; decryption checks the length, runs the transform the other
 * way, then checks and strips the padding. Nothing is kept between calls, so each one needs the
 * key and IV again, and a failure leaves as an exception with no partial result.
 */
#include "platform/io/cipher.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>

#include "platform/core/error.h"

namespace velkor {
namespace {

constexpr size_t kBlockSize = 16;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

/// CFB is a stream mode, so the library neither adds padding nor changes the length.
std::string Transform(std::string data, std::string_view key, std::string_view iv,
                      Direction direction) {
  if (key.size() != kBlockSize || iv.size() != kBlockSize) {
    throw Error("the cipher's key and IV must be {} bytes each", kBlockSize);
  }
  // The library takes the length as an `int`, so a longer string would be cut by the cast below.
  if (data.size() > std::numeric_limits<int>::max()) throw Error("too much data for the cipher");

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  auto* inPlace = reinterpret_cast<unsigned char*>(data.data());
  int size = static_cast<int>(data.size());
  if (!cipher ||
      !EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cfb128(), nullptr, Bytes(key), Bytes(iv),
                         static_cast<int>(direction)) ||
      !EVP_CipherUpdate(cipher.get(), inPlace, &size, inPlace, size)) {
    throw Error("the cipher failed");
  }
  return data;
}

}  // namespace

std::string EncryptAesCfb(std::string_view plain, std::string_view key, std::string_view iv) {
  // This gives 1 to 16, never 0: 5 bytes gain 11 bytes of value 11, and 16 bytes gain 16 more. The
  // last byte is therefore a count in every case.
  const size_t padding = kBlockSize - plain.size() % kBlockSize;
  std::string padded(plain);
  padded.append(padding, static_cast<char>(padding));
  return Transform(std::move(padded), key, iv, Direction::Encrypt);
}

std::string DecryptAesCfb(std::string_view encrypted, std::string_view key, std::string_view iv) {
  // Padded data holds at least one block, and `back` below needs a byte to read.
  if (encrypted.empty() || encrypted.size() % kBlockSize != 0) {
    throw Error("{} bytes are not a whole number of cipher blocks", encrypted.size());
  }
  std::string plain = Transform(std::string(encrypted), key, iv, Direction::Decrypt);
  // Read as unsigned, since a negative `char` would turn into a huge count.
  const size_t padding = static_cast<unsigned char>(plain.back());
  if (padding == 0 || padding > kBlockSize ||
      !plain.ends_with(std::string(padding, plain.back()))) {
    throw Error("the decrypted data has bad padding");
  }
  plain.resize(plain.size() - padding);
  return plain;
}

}  // namespace velkor
