// The game server's frames and the room server's messages, as the two connections cut them from
// their streams, and the room messages' fields as the sea reads them.

#include "net/frame_parser.h"
#include "net/pvp_msg.h"
#include "net/room_lines.h"
#include "net/wire.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "sea/map/room/room_message.h"
#include "tests/fuzz/fuzz_support.h"

using namespace velkor;
using namespace velkor::fuzz;

namespace {

uint64_t SeedOf(std::string_view bytes) {
  uint64_t seed = bytes.size();
  for (const char byte : bytes.substr(0, 8))
    seed = seed * 131 + static_cast<uint8_t>(byte);
  return seed;
}

void ReadFrames(std::string_view stream) {
  FrameParser parser;
  std::string framed;
  try {
    for (const std::string_view piece : Pieces(stream, SeedOf(stream))) {
      parser.Feed(piece, [&](std::string payload) { framed += PrefixLength(payload); });
    }
  } catch (const Error&) {
    // An impossible length ends the stream; what came before it stands.
  }
  Expect(stream.starts_with(framed), "the frames are the stream's own bytes, in order");
}

void ReadRoomMessages(std::string_view stream) {
  RoomLines lines;
  size_t total = 0;
  try {
    for (const std::string_view piece : Pieces(stream, SeedOf(stream) / 3)) {
      for (const std::string& line : lines.Feed(piece)) {
        Expect(!line.empty() && line.find(kPvpMessageEnd) == std::string::npos, "one message");
        total += line.size() + 1;
        const std::vector<std::string> fields = Split(line, kPvpFieldSeparator);
        const RoomMessage message(fields);
        if (message.Code() && message.IsFor("p1")) {
          (void)message.Position();
          (void)message.Integer();
          (void)message.Number();
          (void)message.Text();
        }
      }
    }
  } catch (const Error&) {
    return;  // Too long without an end: the connection is closed.
  }
  Expect(total <= stream.size(), "no message is made up");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string stream = Expand(Text(data, size));
  ReadFrames(stream);
  ReadRoomMessages(stream);
  return 0;
}
