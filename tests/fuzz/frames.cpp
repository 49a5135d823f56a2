// The game server's frames and the room server's messages, as the two connections cut them from
// their streams and queue them for the scripts, and the room messages' fields as the sea reads
// them. The scripts take nothing here, so a stream that sends more than may wait is cut off, as the
// connection would hang up on it.

#include "frame/lua/lua_net_queues.h"
#include "net/frame_parser.h"
#include "net/pvp_msg.h"
#include "net/room_lines.h"
#include "net/waiting_queue.h"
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
  const auto waiting = std::make_shared<WaitingTally>();
  LuaNetQueues scripts;
  FrameParser parser;
  std::string framed;
  size_t queued = 0;
  size_t queuedBytes = 0;
  try {
    for (const std::string_view piece : Pieces(stream, SeedOf(stream))) {
      parser.Feed(piece, [&](std::string payload) {
        framed += PrefixLength(payload);
        const size_t size = payload.size();
        auto message = WaitingMessage::Counted(std::move(payload), waiting);
        if (!message) {
          Expect(queued == kMaxWaitingMessages || queuedBytes + size > kMaxWaitingBytes,
                 "a message is refused only past a bound");
          Expect(waiting->IsDropped(), "a refused message hangs the connection up");
          throw Error("too many wait");
        }
        ++queued;
        queuedBytes += size;
        Expect(queued <= kMaxWaitingMessages, "no more messages wait than the bound");
        scripts.ReceiveFromSocket(std::move(*message));
      });
    }
  } catch (const Error&) {
    // An impossible length or a flood ends the stream; what came before it stands.
  }
  Expect(stream.starts_with(framed), "the frames are the stream's own bytes, in order");
}

void Handle(WaitingQueue& received, LuaNetQueues& scripts) {
  for (WaitingMessage& line : received.TakeAll()) {
    Expect(!line.text.empty() && line.text.find(kPvpMessageEnd) == std::string::npos,
           "one message");
    const std::vector<std::string> fields = Split(line.text, kPvpFieldSeparator);
    const RoomMessage message(fields);
    const std::optional<PvpMsg> code = message.Code();
    if (!code) continue;
    if (message.IsFor("p1")) {
      (void)message.Position();
      (void)message.Integer();
      (void)message.Number();
      (void)message.Text();
    }
    if (static_cast<int>(*code) < kFirstPvpFightCode) scripts.ReceiveFromPvpSocket(std::move(line));
  }
}

void ReadRoomMessages(std::string_view stream) {
  const auto waiting = std::make_shared<WaitingTally>();
  LuaNetQueues scripts;
  RoomLines lines;
  WaitingQueue received;
  try {
    // A frame between pieces.
    for (const std::string_view piece : Pieces(stream, SeedOf(stream) / 3)) {
      const std::optional<std::string> whole = lines.Feed(piece);
      if (whole && !RoomLines::Queue(*whole, waiting, received)) {
        Expect(waiting->IsDropped(), "a refused message hangs the connection up");
        return;
      }
      Handle(received, scripts);
    }
  } catch (const Error&) {
    // Too long without an end: the connection is closed.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string stream = Expand(Text(data, size));
  ReadFrames(stream);
  ReadRoomMessages(stream);
  return 0;
}
