/*
 * Joins reads until they end with "$", then splits them into counted messages. `Feed` and `Queue`
 * are separate steps, so a caller needs its queue lock only for the second.
 */
#include "net/room_lines.h"

#include <utility>

#include "net/pvp_msg.h"
#include "net/wire.h"
#include "platform/core/error.h"

namespace velkor {

std::optional<std::string> RoomLines::Feed(std::string_view bytes) {
  waiting += bytes;
  if (waiting.size() > kMaxMessageSize) {
    Clear();
    throw Error("the room sent more than {} bytes without ending a message", kMaxMessageSize);
  }
  // Whole messages wait too when a read ends in the middle of a later one.
  if (!waiting.ends_with(kPvpMessageEnd)) return std::nullopt;
  return std::exchange(waiting, {});
}

bool RoomLines::Queue(std::string_view received, const std::shared_ptr<WaitingTally>& waiting,
                      WaitingQueue& queue) {
  for (size_t start = 0; start < received.size();) {
    // The text must end with "$": otherwise `end` is `npos`, and `end + 1` wraps to 0 and starts
    // over. In "a$$b$" the empty middle piece is skipped.
    const size_t end = received.find(kPvpMessageEnd, start);
    const std::string_view line = received.substr(start, end - start);
    start = end + 1;
    if (line.empty()) continue;
    auto message = WaitingMessage::Counted(std::string(line), waiting);
    if (!message) return false;
    queue.Push(std::move(*message));
  }
  return true;
}

}  // namespace velkor
