/*
 * Builds and reads packages of a type byte, a length and a body. `ProcessBytes` accepts pieces of
 * any size: `Collect` fills `msgBuffer` up to its current size, first for the head, then for head
 * and body together. `ReadHead` enlarges the buffer, and `ReadBody` takes the full package,
 * decodes it and passes the body to `ProcessMessage`. `transportState` and the buffer carry a
 * partial package over to the next call.
 */
#include "net/packet_codec.h"

#include <algorithm>
#include <utility>

#include "net/aes.h"
#include "net/wire.h"
#include "net/zlib_mgr.h"
#include "platform/core/error.h"
#include "platform/core/log.h"

namespace velkor {

std::optional<std::string> PacketCodec::Encode(PackageType type,
                                               std::optional<std::string_view> body) const {
  // No body and an empty body differ here: only a body that was given goes through the two steps,
  // even if it is empty.
  std::optional<std::string> encoded(body.value_or(""));
  if (body && isCompress) encoded = ZlibMgr::compressBytes(*encoded);
  if (body && isEncrypt) encoded = AES::AESEncrypt(*encoded);
  if (!encoded) return std::nullopt;
  return static_cast<char>(type) + PrefixLength(*encoded);
}

std::optional<std::string> PacketCodec::Decode(std::string_view buf) const {
  if (buf.size() < HEADER_LENGTH) return std::nullopt;
  std::optional<std::string> body(buf.substr(HEADER_LENGTH));
  if (body->empty()) return body;  // A package without a body went through neither step.
  if (isEncrypt) body = AES::AESDecrypt(*body);
  if (!body || !isCompress) return body;
  try {
    return ZlibMgr::deCompressBytes(*body);
  } catch (const Error& error) {
    Log::Error("Decode: {}", error.what());
    return std::nullopt;
  }
}

void PacketCodec::ProcessBytes(std::string_view bytes, size_t offset, size_t limit) {
  try {
    while (offset < limit) {
      if (transportState == TransportState::ReadHead && !ReadHead(bytes, offset, limit)) return;
      // Runs in the same pass as the head, even with no bytes left, so that a package with length
      // 0 is delivered at once.
      ReadBody(bytes, offset, limit);
    }
  } catch (const Error& error) {
    // Resets the reader first, so the next call starts at a head; the rest of `bytes` is dropped.
    TakePackage();
    RejectStream(error.what());
  }
}

bool PacketCodec::ReadHead(std::string_view bytes, size_t& offset, size_t limit) {
  if (!Collect(bytes, offset, limit)) return false;
  const size_t pkgLength = ReadLength(msgBuffer.substr(HEADER_LENGTH - kLengthSize, kLengthSize));
  // Keeps the head already read: for a length of 3 the buffer grows from 5 to 8 while
  // `msgBufferOffset` stays 5, leaving 3 to collect.
  msgBuffer.resize(HEADER_LENGTH + pkgLength);
  transportState = TransportState::ReadBody;
  return true;
}

void PacketCodec::ReadBody(std::string_view bytes, size_t& offset, size_t limit) {
  if (!Collect(bytes, offset, limit)) return;
  const std::optional<std::string> body = Decode(TakePackage());
  if (!body) throw Error("a package cannot be decoded");
  ProcessMessage(*body);
}

void PacketCodec::WriteBytes(std::string_view source, size_t sourceOffset, size_t length,
                             size_t targetOffset, std::span<char> target) {
  // Subtracts instead of adding, since `offset + length` could wrap round: with size 8 and offset
  // 5, a length of 4 fails because only 3 remain.
  const auto fits = [length](size_t offset, size_t size) {
    return offset <= size && length <= size - offset;
  };
  if (!fits(sourceOffset, source.size()) || !fits(targetOffset, target.size())) {
    throw Error("WriteBytes: {} bytes do not fit", length);
  }
  source.copy(target.data() + targetOffset, length, sourceOffset);
}

void PacketCodec::WriteBytes(std::string_view source, size_t sourceOffset, size_t length,
                             std::span<char> target) {
  WriteBytes(source, sourceOffset, length, 0, target);
}

/// Fills `msgBuffer` as far as the bytes go, and tells whether it is full.
bool PacketCodec::Collect(std::string_view bytes, size_t& offset, size_t limit) {
  const size_t length = std::min(msgBuffer.size() - msgBufferOffset, limit - offset);
  WriteBytes(bytes, offset, length, msgBufferOffset, msgBuffer);
  offset += length;
  msgBufferOffset += length;
  return msgBufferOffset == msgBuffer.size();
}

/// Gives what was collected and readies the reader for the next head.
std::string PacketCodec::TakePackage() {
  transportState = TransportState::ReadHead;
  msgBufferOffset = 0;
  return std::exchange(msgBuffer, std::string(HEADER_LENGTH, '\0'));
}

}  // namespace velkor
