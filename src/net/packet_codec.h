#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velkor {

/// The game server's second wire format, which the live connection does not use: a type byte, a
/// 4-byte big-endian length, and a body that is compressed and then encrypted.
class PacketCodec {
 public:
  static constexpr size_t HEADER_LENGTH = 5;

  enum class PackageType { PKG_HEARTBEAT = 0, PKG_DATA = 1, PKG_KICK = 2 };
  enum class TransportState { ReadHead = 0, ReadBody = 1 };

  virtual ~PacketCodec() = default;

  /// The whole package, or nothing if the cipher fails.
  std::optional<std::string> Encode(PackageType type, std::optional<std::string_view> body) const;

  /// The body of a whole package, or nothing if a step fails. The head is not checked.
  std::optional<std::string> Decode(std::string_view buf) const;

  /// Feeds `bytes` from `offset` up to `limit` to the reader, which delivers the decoded body of
  /// each package they complete.
  void ProcessBytes(std::string_view bytes, size_t offset, size_t limit);

  /// The reader's two steps. Each takes what it needs and moves `offset` past it.
  /// `ReadHead` tells whether the head is complete, and throws if its length is out of bounds.
  bool ReadHead(std::string_view bytes, size_t& offset, size_t limit);
  void ReadBody(std::string_view bytes, size_t& offset, size_t limit);

  /// Copies `length` bytes; throws if either range is out of bounds.
  static void WriteBytes(std::string_view source, size_t sourceOffset, size_t length,
                         size_t targetOffset, std::span<char> target);
  static void WriteBytes(std::string_view source, size_t sourceOffset, size_t length,
                         std::span<char> target);

  bool isCompress = true;
  bool isEncrypt = true;

 protected:
  virtual void ProcessMessage(std::string bytes) = 0;

  /// The peer has sent something unreadable.
  virtual void RejectStream(const std::string& reason) = 0;

 private:
  bool Collect(std::string_view bytes, size_t& offset, size_t limit);
  std::string TakePackage();

  TransportState transportState = TransportState::ReadHead;
  /// The package being collected, sized for the head until the body's length is known.
  std::string msgBuffer = std::string(HEADER_LENGTH, '\0');
  size_t msgBufferOffset = 0;
};

}  // namespace velkor
