/*
 * Drives the room connection, whose messages are fields split by | and ended by $. Messages that
 * have been read wait for the next Step, which gives them to the subscribers of reciveEvent, noted
 * in heard, and some of them also to the listener. State changes reach the listener without a
 * Step. Waiting messages are counted for each connection, and going over the bound closes it.
 */
#include "net/socket_helper.h"

#include <gmock/gmock.h>

#include "net/wire.h"
#include "platform/core/text.h"
#include "tests/net/recording_listener.h"
#include "tests/support/loopback_peer.h"
#include "tests/support/world_test.h"

namespace velkor {
namespace {

using testing::ElementsAre;

class SocketHelperTest : public WorldTest {
 protected:
  SocketHelperTest() {
    room->reciveEvent.Subscribe([this](const auto& fields) { heard.push_back(Join(fields, ",")); });
  }

  void Open() {
    room->ConnectSocket("127.0.0.1", peer.Port());
    peer.Accept();
    ASSERT_EQ(Next(), "socket_state|2");
    ASSERT_EQ(Next(), "socket_state|1");
  }

  /// Sends and hangs up; once the client has seen the end, it has read all that came before.
  void Deliver(const std::string& bytes) {
    Open();
    peer.Send(bytes);
    peer.HangUp();
    ASSERT_EQ(Next(), "socket_state|0");
    Step();
  }

  std::string Next() { return listener.events.Take(); }

  LoopbackPeer peer;
  RecordingListener listener;
  std::vector<std::string> heard;
  Ref<SocketHelper> room = SceneObject::Create("Room")->AddComponent<SocketHelper>();
};

TEST_F(SocketHelperTest, TheCounterCountsDroppedMessagesAndSpansConnections) {
  // There is no connection yet, so this message is lost, but it still uses up a number; the next
  // one ends in 1.
  room->SendMsg("15|dropped");
  Open();
  SocketHelper::SendMsg(PvpMsg::Joingame, "p|0|0");
  EXPECT_EQ(peer.ReadThrough("$"), "1|p|0|0|1$");

  room->OutGame();
  EXPECT_EQ(Next(), "socket_state|0");
  Open();
  room->SendMsg("16|p");
  EXPECT_EQ(peer.ReadThrough("$"), "16|p|2$");
}

TEST_F(SocketHelperTest, SubscribersGetEveryNumberedLineAndLuaThoseBelow100) {
  // The empty line and word|b have no number and reach nobody. 105 is too high for Lua, " +32"
  // reads as 32 but keeps its text, and the empty field between the bars survives.
  Deliver("7|a$$word|b$105|c$ +32|d||e$");
  EXPECT_THAT(heard, ElementsAre("7,a", "105,c", " +32,d,,e"));
  EXPECT_EQ(Next(), "7|a");
  EXPECT_EQ(Next(), " +32|d||e");
  EXPECT_TRUE(listener.events.IsEmpty());
}

TEST_F(SocketHelperTest, UnendedTextWaitsAndIsDroppedWithItsConnection) {
  // The unended 26|half also holds back the finished 7|a before it, and both go when the
  // connection ends.
  Deliver("7|a$26|half");
  EXPECT_TRUE(heard.empty());
  Deliver("8|b$");
  EXPECT_THAT(heard, ElementsAre("8,b"));
}

TEST_F(SocketHelperTest, ACharacterSplitBetweenReadsArrivesWhole) {
  // kReadSize - 1 bytes come before the last character, so a full first read ends after the first
  // of its three bytes.
  const std::string line = "7|" + std::string(TcpStream::kReadSize - 3, 'x') + "海";
  Deliver(line + "$");
  EXPECT_EQ(Next(), line);
}

TEST_F(SocketHelperTest, AReadFailureCloses) {
  Open();
  peer.Reset();
  EXPECT_EQ(Next(), "socket_state|0");
}

TEST_F(SocketHelperTest, MoreMessagesWithinAFrameThanMayWaitCloseAndAreDropped) {
  Open();
  std::string flood;
  // No frame is stepped while the flood comes in, so 10001 messages would have to wait at once.
  for (size_t i = 0; i <= kMaxWaitingMessages; ++i)
    flood += "7$";
  peer.Send(flood);
  EXPECT_EQ(Next(), "socket_state|0");
  EXPECT_EQ(log.Take(LogLevel::Error, "more than 10000 messages or 67108864 bytes from the room"),
            1);

  Step();
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(listener.events.IsEmpty());
}

/// The bound is on what waits for the next frame and for the scripts together.
TEST_F(SocketHelperTest, AMessageThatTheScriptsRefuseClosesAndDropsTheRest) {
  listener.isKeeping = true;
  Open();
  std::string batch;
  // The 105s are released once the subscribers have had them. The 7s go on to the listener, which
  // keeps them, so 5000 stay counted.
  for (size_t i = 0; i < kMaxWaitingMessages; ++i)
    batch += i % 2 ? "7|a$" : "105|b$";
  peer.Send(batch);
  ASSERT_TRUE(StepUntil([&] { return heard.size() == kMaxWaitingMessages; }));
  for (size_t i = 0; i < kMaxWaitingMessages / 2; ++i)
    ASSERT_EQ(Next(), "7|a");

  // Half the batch waits for the scripts: this passes the bound with its last message.
  batch.clear();
  for (size_t i = 0; i <= kMaxWaitingMessages / 2; ++i)
    batch += "7|c$";
  peer.Send(batch);
  EXPECT_EQ(Next(), "socket_state|0");
  EXPECT_EQ(log.Take(LogLevel::Error, "from the room wait for the scripts"), 1);
  EXPECT_EQ(peer.Read(1), "");
  Step(2);
  // The second batch is not heard at all, and the 5000 messages kept from the first are dropped as
  // well.
  EXPECT_EQ(heard.size(), kMaxWaitingMessages);
  EXPECT_EQ(listener.CountDropped(), kMaxWaitingMessages / 2);
  EXPECT_TRUE(listener.events.IsEmpty());
}

TEST_F(SocketHelperTest, ANewConnectionHasTheWholeBoundWhileTheOldOnesMessagesWait) {
  listener.isKeeping = true;
  std::string most;
  for (size_t i = 0; i < kMaxWaitingMessages; ++i)
    most += "7$";
  for (int connection = 1; connection <= 2; ++connection) {
    Deliver(most);
    for (size_t i = 0; i < kMaxWaitingMessages; ++i)
      ASSERT_EQ(Next(), "7");
  }
  // Each connection has its own count of 10000, and a hang-up does not drop what was read before
  // it.
  EXPECT_EQ(heard.size(), 2 * kMaxWaitingMessages);
  EXPECT_EQ(listener.CountDropped(), 0);
}

TEST_F(SocketHelperTest, EndlessTextCloses) {
  Open();
  // Without a $ this is one unfinished message, one byte over the limit.
  peer.Send(std::string(kMaxMessageSize + 1, 'x'));
  EXPECT_EQ(Next(), "socket_state|0");
  EXPECT_EQ(log.Take(LogLevel::Error, "without ending a message"), 1);
}

}  // namespace
}  // namespace velkor
