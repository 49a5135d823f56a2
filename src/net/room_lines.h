#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/waiting_queue.h"

namespace velkor {

/// Cuts the room server's byte stream into messages, each ended by "$".
class RoomLines {
 public:
  /// Takes the next bytes, and gives all that have come once they end with "$"; until then whole
  /// messages wait with the rest. Throws when more than `kMaxMessageSize` bytes wait, which are
  /// then forgotten.
  std::optional<std::string> Feed(std::string_view bytes);

  /// Forgets what waits.
  void Clear() { waiting = std::string(); }

  /// Queues each message of `received`, which ends with "$", without its "$", counted in `waiting`;
  /// empty ones are dropped. False if the tally refuses one.
  static bool Queue(std::string_view received, const std::shared_ptr<WaitingTally>& waiting,
                    WaitingQueue& queue);

 private:
  std::string waiting;
};

}  // namespace velkor
