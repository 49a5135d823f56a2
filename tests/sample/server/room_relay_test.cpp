/*
 * Plays one conversation of three clients through a RoomRelay, passing in raw bytes and comparing
 * which client is sent what.
 */
#include "sample/server/room_relay.h"

#include <gmock/gmock.h>

namespace velkor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Each message as "client<text".
std::vector<std::string> Listed(const TcpService::Messages& messages) {
  std::vector<std::string> lines;
  for (const auto& [client, bytes] : messages) {
    lines.push_back(std::to_string(client) + "<" + bytes);
  }
  return lines;
}

TEST(RoomRelay, TwoClientsMeetSailAndPart) {
  RoomRelay room;
  EXPECT_THAT(Listed(room.OnReceived(1, "15||0$1|p1|0|0|1$")), ElementsAre("1<15|p1|1|-2|0$"));
  EXPECT_THAT(Listed(room.OnReceived(1, "32|p1|0.5|")), IsEmpty());
  // Completes the message begun in the previous call; the relay keeps an unfinished piece until
  // its "$" arrives.
  EXPECT_THAT(Listed(room.OnReceived(1, "3|2$")), ElementsAre("1<32|p1|0.5|3$"));

  // The newcomer learns of p1 at its last reported place, 0.5|3.
  EXPECT_THAT(Listed(room.OnReceived(2, "1|anne|0|0|0$")),
              ElementsAre("1<23|anne|2|2|0$", "2<23|p1|1|0.5|3$"));
  EXPECT_THAT(Listed(room.OnReceived(2, "32|anne|1|1|1$")),
              ElementsAre("1<32|anne|1|1$", "2<32|anne|1|1$"));

  // Client 3 has not joined, so its position and its later disconnection concern nobody.
  EXPECT_THAT(Listed(room.OnReceived(3, "$|$nonsense$32|p3|0|0|0$")), IsEmpty());
  EXPECT_THAT(Listed(room.OnDisconnected(3)), IsEmpty());
  EXPECT_THAT(Listed(room.OnDisconnected(1)), ElementsAre("2<26|p1|3$"));
}

}  // namespace
}  // namespace velkor
