#include "fight/engine/duel/fight_pvp_composite.h"

#include "net/socket_helper.h"
#include "tests/net/recording_listener.h"
#include "tests/support/loopback_peer.h"
#include "tests/support/world_test.h"

namespace velkor {
namespace {

class FightPvpCompositeTest : public WorldTest {
 protected:
  float roomClock = 0;
  FightPvpComposite duel{[this] { return roomClock; }};
};

TEST_F(FightPvpCompositeTest, EachActionIsOneMessageToTheRoom) {
  LoopbackPeer server;
  RecordingListener listener;
  const auto room = SceneObject::Create("Room")->AddComponent<SocketHelper>();
  duel.UseCard("lost before the connection");
  room->ConnectSocket("127.0.0.1", server.Port());
  server.Accept();
  ASSERT_EQ(listener.events.Take(), "socket_state|2");
  ASSERT_EQ(listener.events.Take(), "socket_state|1");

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

TEST_F(FightPvpCompositeTest, ItKeepsTheRoomsTimeAndHandsOutQueuedReportsOnce) {
  duel.SetServerTime(30);
  roomClock = 42;
  EXPECT_EQ(duel.GetTime(), 12);

  const auto report = std::make_shared<FightReport>();
  duel.AddReport(report);
  duel.AddReport(std::vector<std::string>{"107", "p7"});
  FightReports reports;
  duel.GetReport(1, reports);
  duel.GetReport(1, reports);
  EXPECT_EQ(reports, FightReports{report});

  EXPECT_THAT([&] { duel.AddReport(std::vector<std::string>{}); }, Fails("no code"));
  EXPECT_THAT([&] { duel.AddReport(std::vector<std::string>{"x"}); }, Fails("no code"));
}

}  // namespace
}  // namespace velkor
