#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velkor {

/// Cuts the game server's byte stream into frames: a 4-byte big-endian length, then that many
/// bytes.
class FrameParser {
 public:
  /// Takes the next bytes and hands over the payload of each frame they complete. Throws at a
  /// length that is negative or too large, after which the stream cannot be read any further.
  void Feed(std::string_view bytes, const std::function<void(std::string)>& deliver);

  /// Forgets an incomplete frame.
  void Clear() { *this = {}; }

 private:
  std::string head;
  std::string payload;  ///< Allocated once and handed over, so each byte is copied once.
};

}  // namespace velkor
