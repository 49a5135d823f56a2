/*
 * Drives the length-prefixed game protocol over a loopback connection and checks the exact order
 * of what the listener hears. Open connects and takes the two opening states; after that a test
 * takes the events it expects with Next. TearDown destroys the client and fails if an event is
 * left, so a test must take each event it causes. The frame parser is also tested alone, without a
 * socket.
 */
#include "net/game_tcp_client.h"

#include <gmock/gmock.h>

#include "net/wire.h"
#include "platform/core/error.h"
#include "tests/net/recording_listener.h"
#include "tests/support/loopback_peer.h"
#include "tests/support/world_test.h"

namespace velkor {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::StartsWith;

std::string Repeat(const std::string& text, size_t times) {
  std::string all;
  for (size_t i = 0; i < times; ++i)
    all += text;
  return all;
}

class GameTcpClientTest : public WorldTest {
 protected:
  void Open() {
    // emplace destroys the client of an earlier Open before it builds the new one, so a test may
    // call this repeatedly.
    client.emplace("127.0.0.1", peer.Port());
    peer.Accept();
    ASSERT_EQ(Next(), "state 2");
    ASSERT_EQ(Next(), "state 1");
  }

  std::string Next() { return listener.events.Take(); }

  void TearDown() override {
    client.reset();
    EXPECT_TRUE(listener.events.IsEmpty()) << "one event too many: " << Next();
  }

  LoopbackPeer peer;
  RecordingListener listener;
  std::optional<GameTcpClient> client;
};

TEST(FrameParser, GivesTheSameFramesHoweverTheReadsAreCut) {
  const std::string big(300, 'x');
  // A length is four bytes, highest first, so \1\x2c is 300. The last frame promises 5 bytes and
  // brings 3, so it must not be given.
  const std::string stream = "\0\0\0\2hi\0\0\0\0\0\0\1\x2c"s + big + "\0\0\0\5par"s;
  for (size_t step = 1; step <= stream.size(); ++step) {
    FrameParser parser;
    std::vector<std::string> frames;
    for (size_t at = 0; at < stream.size(); at += step) {
      parser.Feed(stream.substr(at, step), [&](auto frame) { frames.emplace_back(frame); });
    }
    ASSERT_THAT(frames, ElementsAre("hi", "", big)) << "in reads of " << step;
  }
}

TEST_F(GameTcpClientTest, ExchangesFramesCountedInBytes) {
  Open();
  // The first character takes three bytes in UTF-8, so the length is 4, not 2.
  client->Send("海a");
  EXPECT_EQ(peer.Read(8), "\0\0\0\4海a"s);

  const std::string longText(5000, 'z');
  peer.Send("\0\0\0\1a"s + PrefixLength(longText));
  EXPECT_EQ(Next(), "frame a");
  EXPECT_EQ(Next(), "frame " + longText);
}

TEST_F(GameTcpClientTest, ABadLengthIsAnErrorAndCloses) {
  // As signed numbers these are -4, the lowest 32-bit value, and 67108865, one above 64 MiB.
  for (const std::string& length : {"\xff\xff\xff\xfc"s, "\x80\0\0\0"s, "\x04\0\0\1"s}) {
    Open();
    peer.Send("\0\0\0\2ok"s + length);
    EXPECT_EQ(Next(), "frame ok");
    EXPECT_THAT(Next(), StartsWith("error message length"));
    EXPECT_EQ(Next(), "state 0");
    EXPECT_EQ(peer.Read(1), "");
  }
}

/// Frames that the scripts have not taken count against the bound; the rest do not.
TEST_F(GameTcpClientTest, AFrameThatTheScriptsRefuseIsAnErrorAndCloses) {
  const std::string flood = Repeat(PrefixLength("f"), kMaxWaitingMessages + 1);
  Open();
  peer.Send(flood);
  // The listener lets go of each frame at once here, so one more than the bound gets through.
  for (size_t i = 0; i <= kMaxWaitingMessages; ++i)
    ASSERT_EQ(Next(), "frame f");

  listener.isKeeping = true;
  Open();
  peer.Send(flood);
  for (size_t i = 0; i < kMaxWaitingMessages; ++i)
    ASSERT_EQ(Next(), "frame f");
  EXPECT_EQ(Next(),
            "error more than 10000 frames or 67108864 bytes from the game server wait for "
            "the scripts");
  EXPECT_EQ(Next(), "state 0");
  EXPECT_EQ(peer.Read(1), "");
  EXPECT_EQ(log.Take(LogLevel::Error, "from the game server wait for the scripts"), 1);
  // The refusal also drops the frames that were accepted earlier and still wait.
  EXPECT_EQ(listener.CountDropped(), kMaxWaitingMessages);

  // A new connection has the whole bound, while the old one's frames still wait.
  Open();
  peer.Send(Repeat(PrefixLength("g"), kMaxWaitingMessages));
  for (size_t i = 0; i < kMaxWaitingMessages; ++i)
    ASSERT_EQ(Next(), "frame g");
  EXPECT_EQ(listener.CountDropped(), kMaxWaitingMessages);
}

TEST_F(GameTcpClientTest, APeerThatClosesGivesOneStateAndNoError) {
  Open();
  peer.HangUp();
  EXPECT_EQ(Next(), "state 0");
  // Neither call may add an event after the hang-up; TearDown checks that.
  client->Close();
  client->Send("dropped");
}

TEST_F(GameTcpClientTest, AReadFailureKeepsTheStateUntilClosed) {
  Open();
  peer.Reset();
  EXPECT_THAT(Next(), StartsWith("error "));
  // Unlike a hang-up, a reset reports only the error, and state 0 waits for Close.
  EXPECT_TRUE(listener.events.IsEmpty());
  client->Close();
  EXPECT_EQ(Next(), "state 0");
}

TEST_F(GameTcpClientTest, AFailedConnectGivesTheStateThenTheError) {
  peer.Refuse();
  // A refused connect, a port above the highest, 65535, and a name that does not resolve. State 0
  // comes before the error here, while a bad length gives the error first.
  const std::pair<std::string, int> targets[] = {
      {"127.0.0.1", peer.Port()}, {"127.0.0.1", 70000}, {"not a host", 1}};
  for (const auto& [host, port] : targets) {
    client.emplace(host, port);
    EXPECT_EQ(Next(), "state 2");
    EXPECT_EQ(Next(), "state 0");
    EXPECT_THAT(Next(), StartsWith("error "));
  }
}

TEST_F(GameTcpClientTest, ClosingInMidConnectEndsWithOneDisconnect) {
  for (int round = 0; round < 50; ++round) {
    client.emplace("127.0.0.1", peer.Port());
    client->Close();
    ASSERT_EQ(Next(), "state 2");
    std::string last = Next();
    // Close may come before or after the connect is done, so state 1 may be missing. A second
    // state 0 would show up in the next round or in TearDown.
    if (last == "state 1") last = Next();
    ASSERT_EQ(last, "state 0");
  }
}

}  // namespace
}  // namespace velkor
