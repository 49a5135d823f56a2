/*
 * Checks that a duel with a referee takes its time from the sea map's room.
 */
#include "fight/scene/duel/room_clock.h"

#include "fight/scene/duel/room_sender.h"
#include "net/socket_helper.h"
#include "tests/support/sea_fixture.h"

namespace velkor {
namespace {

using RoomClockTest = SeaTest;

TEST_F(RoomClockTest, ARefereedDuelKeepsTheTimeOfTheSeaMapsRoom) {
  SceneObject::Create("Room")->AddComponent<SocketHelper>();
  map->InitPvp(30, "p7");
  FightPvpComposite duel(RoomClock, SendToRoom);
  duel.SetServerTime(20);
  StepSeconds(2);
  // The room began at 30 and ran 2 seconds, and the server time is taken off: 30 + 2 - 20 = 12.
  EXPECT_NEAR(duel.GetTime(), 12, 0.05);
}

}  // namespace
}  // namespace velkor
