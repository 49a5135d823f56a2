/*
 * Runs the script host together with the relay that carries network events into it. Events are
 * queued from C++, a stepped frame hands them to the scripts, and listener functions note what
 * they hear so that a test can read it back as one string. The connection tests put real loopback
 * peers at the far end, so they wait for a given event and not for a fixed number of frames.
 * Scripts must be started before anything is delivered.
 */
#include "frame/lua/lua_components.h"
#include "frame/lua/s_lua_moudule.h"
#include "net/game_tcp_client.h"
#include "net/socket_helper.h"
#include "net/wire.h"
#include "platform/scene/device.h"
#include "tests/support/frame_fixture.h"
#include "tests/support/loopback_peer.h"

namespace velkor {
namespace {

// Net has no functions of its own: its metatable answers any name with a function that notes that
// name and its arguments. A test can still set a real function on it, which then takes precedence
// for that name.
constexpr char kListeners[] = R"(
  heard = {}
  function Note(...) heard[#heard + 1] = table.concat({...}, " ") end
  Net = setmetatable({}, {__index = function(_, name) return function(...) Note(name, ...) end end})
  UI = {StartUI = function(panel) Note("StartUI", panel.name) end}
  Space3D = {StartSpace = function(space) Note("StartSpace", space.name) end}
)";

class LuaHostTest : public FrameTest {
 protected:
  /// What the scripts have noted since the last asking.
  std::string Heard() {
    // Reading also empties the list, so each call gives just what is new.
    return RunLua("local all = table.concat(heard, '; '); heard = {}; return all")
        .As<std::string>();
  }

  /// Steps until the scripts have heard `last`, and gives all that they heard.
  std::string HearUntil(const std::string& last) {
    std::string heard;
    EXPECT_TRUE(StepUntil([&] {
      // Because Heard forgets what it gave, the pieces are joined here; otherwise an event from an
      // earlier frame would be lost to the caller.
      heard += Heard() + "; ";
      return heard.find(last) != std::string::npos;
    })) << last;
    return heard;
  }
};

TEST_F(LuaHostTest, ReportsProgressOverFramesThenRunsChunksFromTheBundle) {
  // The chunk begins with a byte order mark that the Lua parser would reject, so it has to be
  // skipped. The required path is reduced to its last part, and the dot in "chart.v2" must not be
  // taken for a folder or an extension.
  Install("Lua", {{"main.bytes", "\xEF\xBB\xBF function main() depth = require 'sea/chart.v2' end"},
                  {"chart.v2.bytes", "return Localization.Get('deep')"}});
  std::vector<int> reports;
  // A -1 marks the completion callback, so one list shows that it comes after the last percentage.
  // Nothing may be reported during Init itself.
  boot->Init([&] { reports.push_back(-1); }, [&](int percent) { reports.push_back(percent); });
  EXPECT_TRUE(reports.empty());
  Step(10);
  EXPECT_THAT(reports, testing::ElementsAre(0, 50, 100, -1));

  boot->slua->RunLua("main");
  EXPECT_EQ(RunLua("return depth").As<std::string>(), "deep");
  EXPECT_THAT([&] { boot->slua->RunLua("absent"); }, Fails("absent"));
  // The scripts loaded here define no Event.Call, so sending an event must fail by that name.
  EXPECT_THAT([&] { boot->slua->SendEvent("Ring", "bell"); }, Fails("Event.Call"));
}

TEST_F(LuaHostTest, DeliversOneItemOfEachQueueAFrame) {
  StartLua(kListeners);
  const auto network = NetRelay::Get();
  // The events are queued in an order unlike that of delivery, which is fixed by queue: message,
  // state, error, socket error, room message. The second plain message waits a frame because its
  // queue has already given one.
  network->ReceiveFromPvpSocket("room");
  network->ReceiveFromSocketError("reset");
  network->NetError(-1, "timeout", "posted");
  network->ReceiveFromSocketState(2);
  network->ReceiveFromSocket("first");
  network->ReceiveFromSocket("second");
  Step();
  EXPECT_EQ(Heard(),
            "ReceiveSocket first; SocketStateChanged 2; Error -1 timeout posted; "
            "SocketError reset; ReceivePvpSocket room");
  Step();
  EXPECT_EQ(Heard(), "ReceiveSocket second");
}

/// States count against no bound, and never go with the messages of a connection hung up on.
TEST_F(LuaHostTest, WhatAConnectionLeftWhenDroppedNeverComesButStatesStill) {
  StartLua(kListeners);
  const auto network = NetRelay::Get();
  const auto room = std::make_shared<WaitingTally>();
  network->ReceiveFromPvpSocketState(2);
  for (size_t i = 0; i < kMaxWaitingMessages; ++i) {
    std::optional<WaitingMessage> message = WaitingMessage::Counted("7|" + std::to_string(i), room);
    ASSERT_TRUE(message) << i;
    network->ReceiveFromPvpSocket(std::move(*message));
  }
  network->ReceiveFromPvpSocketState(1);
  // The loop above has filled the tally, so one more message on the same connection is refused.
  EXPECT_FALSE(WaitingMessage::Counted("7|late", room));
  network->ReceiveFromPvpSocketState(0);
  // A new connection brings its own tally and does not inherit the full one.
  network->ReceiveFromPvpSocket(
      *WaitingMessage::Counted("7|next", std::make_shared<WaitingTally>()));
  // One item comes per frame, so the three states and the new message fit in five frames only if
  // the dropped messages use up none.
  Step(5);
  EXPECT_EQ(Heard(),
            "ReceivePvpSocket socket_state|2; ReceivePvpSocket socket_state|1; "
            "ReceivePvpSocket socket_state|0; ReceivePvpSocket 7|next");
}

TEST_F(LuaHostTest, AGameServerThatFloodsTheScriptsIsHungUpOnAndTheNextConnectionIsHeard) {
  StartLua(kListeners);
  LoopbackPeer flooder;
  GameTcpClient client("127.0.0.1", flooder.Port());
  flooder.Accept();
  std::string flood;
  // The "<=" makes one frame more than may wait. No frame is stepped while they arrive, so none is
  // taken off the queue meanwhile.
  for (size_t i = 0; i <= kMaxWaitingMessages; ++i)
    flood += PrefixLength("f");
  flooder.Send(flood);
  // An empty read means that the client has closed the connection.
  EXPECT_EQ(flooder.Read(1), "");
  EXPECT_EQ(log.Take(LogLevel::Error, "more than 10000 frames"), 1);

  const std::string heard = HearUntil("SocketStateChanged 0");
  EXPECT_THAT(heard, testing::HasSubstr("SocketError more than 10000 frames or 67108864 bytes "
                                        "from the game server wait for the scripts"));
  // These extra frames would bring out any leftover message of the flood before the next
  // connection opens.
  Step(5);

  LoopbackPeer honest;
  GameTcpClient next("127.0.0.1", honest.Port());
  honest.Accept();
  for (int i = 1; i <= 10; ++i)
    honest.Send(PrefixLength("h" + std::to_string(i)));
  // Messages come one a frame, so waiting for the tenth proves that the earlier ones were not cut
  // off.
  const std::string fromHonest = HearUntil("ReceiveSocket h10");
  for (const std::string& all : {heard, fromHonest}) {
    EXPECT_THAT(all, testing::Not(testing::HasSubstr("ReceiveSocket f")));
  }
  EXPECT_THAT(fromHonest, testing::Not(testing::HasSubstr("SocketError")));
  EXPECT_THAT(fromHonest, testing::Not(testing::HasSubstr("SocketStateChanged 0")));
}

TEST_F(LuaHostTest, ARoomThatFloodsTheScriptsIsHungUpOnAndTheNextConnectionIsHeard) {
  StartLua(kListeners);
  // One component serves both connections here, so state left over from the flood would harm the
  // second. Its states reach the scripts as "socket_state|" messages in the room's own queue.
  const Ref<SocketHelper> room = SceneObject::Create("Room")->AddComponent<SocketHelper>();
  LoopbackPeer flooder;
  room->ConnectSocket("127.0.0.1", flooder.Port());
  flooder.Accept();
  std::string flood;
  for (size_t i = 0; i <= kMaxWaitingMessages; ++i)
    flood += "7|f$";
  flooder.Send(flood);
  EXPECT_EQ(flooder.Read(1), "");
  EXPECT_EQ(log.Take(LogLevel::Error, "from the room wait for the scripts"), 1);

  const std::string heard = HearUntil("socket_state|0");
  Step(5);
  LoopbackPeer honest;
  room->ConnectSocket("127.0.0.1", honest.Port());
  honest.Accept();
  for (int i = 1; i <= 10; ++i)
    honest.Send("7|h" + std::to_string(i) + "$");
  const std::string fromHonest = HearUntil("ReceivePvpSocket 7|h10");
  for (const std::string& all : {heard, fromHonest}) {
    EXPECT_THAT(all, testing::Not(testing::HasSubstr("7|f")));
  }
  EXPECT_THAT(fromHonest, testing::Not(testing::HasSubstr("socket_state|0")));
}

TEST_F(LuaHostTest, AFailedDeliveryEndsTheFramesPassAndIsNotRepeated) {
  StartLua(kListeners);
  // The note comes before the assertion, so the failed delivery is still visible in what was
  // heard.
  RunLua(R"(Net.ReceiveSocket = function(text) Note(text); assert(text ~= "bad", "sunk") end)");
  const auto network = NetRelay::Get();
  network->ReceiveFromSocket("bad");
  network->ReceiveFromSocket("good");
  network->ReceiveFromSocketState(1);
  bool called = false;
  boot->AddDelayCall(-1, [&] { called = true; });
  Step();
  // The error stops the pass before the state and the delayed call, which wait for the next frame.
  // The bad message was taken off its queue beforehand, so it cannot block the good one behind it.
  EXPECT_EQ(Heard(), "bad");
  EXPECT_FALSE(called);
  EXPECT_EQ(log.Take(LogLevel::Exception, "sunk"), 1);
  Step();
  EXPECT_EQ(Heard(), "good; SocketStateChanged 1");
  EXPECT_TRUE(called);
}

TEST_F(LuaHostTest, RestartDropsTheOldHostAndItsDelayedCalls) {
  StartLua(kListeners);
  const ScriptValue oldTable = RunLua("return Net");
  // This call belongs to the host about to be replaced and fails the test if it ever runs.
  boot->AddDelayCall(0, [] { ADD_FAILURE(); });
  StartLua(kListeners);
  // A value held from C++ turns empty when its host goes, so holders must test it before use.
  EXPECT_FALSE(oldTable);

  NetRelay::Get()->ReceiveFromSocket("new");
  Step();
  EXPECT_EQ(Heard(), "ReceiveSocket new");
}

TEST_F(LuaHostTest, PanelUpdatesEveryTenthFrameAndRetriesAFailedCall) {
  World::Get<Device>().insetMin = {30, 8};
  StartLua(kListeners);
  const auto panel = SceneObject::CreateRect("Bag")->AddComponent<LuaUIComponent>();
  // The left inset of the screen is taken over, the lower one of 8 is not.
  EXPECT_EQ(panel->Owner().GetRectTransform().OffsetMin(), (Vector2{30, 0}));
  RunLua(R"(
    local panel, tries = SceneObject.Find("Bag"):GetComponent(LuaUIComponent), 0
    panel:SetData({name = "bag", Update = function(self) Note(self.name, Time.frameCount) end})
    panel:DelayCall(0.2, function() tries = tries + 1; Note("try"); assert(tries > 1, "jam") end)
  )");
  Step(20);
  // Update runs in frames 10 and 20 out of 20. The delayed call fails at first, is kept and
  // succeeds on the next try, which is why the log holds one exception for two tries.
  EXPECT_EQ(Heard(), "StartUI bag; bag 10; try; try; bag 20");
  EXPECT_EQ(log.Take(LogLevel::Exception, "jam"), 1);
}

TEST_F(LuaHostTest, SpaceRunsOnlyItsLatestFunctionAtTheEarliestTime) {
  StartLua(kListeners);
  RunLua(R"(
    local space = SceneObject("Port"):AddComponent(LuaSpaceComponent)
    space:SetData({name = "port"})
    space:DelayCall(1, function() Note("first") end)
    space:DelayCall(5, function() Note("latest") end)
  )");
  StepSeconds(1.1);
  // The second request replaces the function but does not push back the time: "latest" runs after
  // 1 second and not after 5. Nothing is left to run later, as the next wait shows.
  EXPECT_EQ(Heard(), "StartSpace port; latest");
  StepSeconds(5);
  EXPECT_EQ(Heard(), "");
}

}  // namespace
}  // namespace velkor
