/*
 * Plays a duel against a local server and compares each action with the text that arrives. Fields
 * are parted by "|", and "$" ends a message. The last field counts the messages, so the order of
 * the calls matters.
 */
#include "fight/scene/duel/room_sender.h"

#include "net/socket_helper.h"
#include "tests/net/recording_listener.h"
#include "tests/support/loopback_peer.h"
#include "tests/support/world_test.h"

namespace velkor {
namespace {

using RoomSenderTest = WorldTest;

TEST_F(RoomSenderTest, EachActionOfARefereedDuelIsOneMessageToTheRoom) {
  LoopbackPeer server;
  RecordingListener listener;
  FightPvpComposite duel([] { return 0.0f; }, SendToRoom);
  const auto room = SceneObject::Create("Room")->AddComponent<SocketHelper>();
  // With no connection the action is dropped and uses up no number: the first message to arrive is
  // number 1.
  duel.UseCard("lost before the connection");
  room->ConnectSocket("127.0.0.1", server.Port());
  server.Accept();
  ASSERT_EQ(listener.events.Take(), "socket_state|2");
  ASSERT_EQ(listener.events.Take(), "socket_state|1");

  // Sent before the player is known, so its second field is empty.
  duel.StartFight();
  duel.mainPlayerId = "p7";
  duel.StartFight();
  duel.UseCard("ram");
  duel.TouchDownDisaster("fire", 1);
  duel.TouchUpDisaster("fire", 1);
  duel.WeaponBallClick(3);
  duel.WeaponRepairClick(2);
  duel.DisasterRelief("sailor", 4);
  for (const char* message :
       {"17||0|1$", "17|p7|0|2$", "101|p7|ram|3$", "102|p7|fire|1|4$", "103|p7|fire|1|5$",
        "106|p7|3|0|6$", "103|p7|2|7$", "122|p7|sailor|4|8$"}) {
    EXPECT_EQ(server.ReadThrough("$"), message);
  }
}

}  // namespace
}  // namespace velkor
