#include "net/room_lines.h"

#include <utility>

#include "net/pvp_msg.h"
#include "net/wire.h"
#include "platform/core/error.h"
#include "platform/core/text.h"

namespace velkor {

std::vector<std::string> RoomLines::Feed(std::string_view bytes) {
  waiting += bytes;
  if (waiting.size() > kMaxMessageSize) {
    Clear();
    throw Error("the room sent more than {} bytes without ending a message", kMaxMessageSize);
  }
  // Whole messages wait too when a read ends in the middle of a later one.
  if (!waiting.ends_with(kPvpMessageEnd)) return {};

  std::vector<std::string> lines = Split(std::exchange(waiting, {}), kPvpMessageEnd);
  std::erase_if(lines, [](const std::string& line) { return line.empty(); });
  return lines;
}

}  // namespace velkor
