#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velkor {

/// Cuts the room server's byte stream into messages, each ended by "$".
class RoomLines {
 public:
  /// Takes the next bytes and gives the messages, without their "$", once the bytes so far end with
  /// one; until then whole messages wait with the rest. Empty messages are dropped. Throws when
  /// more than `kMaxMessageSize` bytes wait, which are then forgotten.
  std::vector<std::string> Feed(std::string_view bytes);

  /// Forgets what waits.
  void Clear() { waiting = std::string(); }

 private:
  std::string waiting;
};

}  // namespace velkor
