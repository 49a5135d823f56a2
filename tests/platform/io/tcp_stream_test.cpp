/*
 * Drives a TcpStream against a loopback peer and follows its handlers through a mailbox of short
 * texts. A stream connects, then receives, writes or fails, and Close or destruction ends it. The
 * tests look at the hard moments: large writes, data written just before closing, a reset
 * connection, and closing while a handler may be running.
 */
#include "platform/io/tcp_stream.h"

#include <gmock/gmock.h>

#include <atomic>

#include "platform/core/error.h"
#include "tests/support/loopback_peer.h"
#include "tests/support/mailbox.h"

namespace velkor {
namespace {

using testing::StartsWith;

class TcpStreamTest : public testing::Test {
 protected:
  TcpStream::Handlers Recording() {
    return {.connected = [this] { events.Put("connected"); },
            .connectFailed = [this](const std::string& reason) { events.Put(reason); },
            .received = [this](std::string_view bytes) { events.Put("got " + std::string(bytes)); },
            .failed = [this](const std::string& reason) { events.Put(reason); }};
  }

  // Waits for "connected" so that the mailbox is empty when the test proper begins.
  void Open(LoopbackPeer& server, const std::string& address = "127.0.0.1") {
    stream->Connect(address, server.Port(), Recording());
    server.Accept();
    ASSERT_EQ(events.Take(), "connected");
  }

  LoopbackPeer peer;
  Mailbox<std::string> events;
  // Declared last and so destroyed first, while the mailbox its handlers write to still exists.
  // The pointer lets a handler destroy the stream.
  std::unique_ptr<TcpStream> stream = std::make_unique<TcpStream>();
};

TEST_F(TcpStreamTest, WritesBeyondTheSystemsBufferArriveWholeAndInOrder) {
  Open(peer);
  std::string all;
  // Sixteen pieces make 16,000,048 bytes, and a letter for each piece shows any change of order.
  for (char letter = 'a'; letter <= 'p'; ++letter) {
    const std::string piece(1'000'003, letter);
    stream->Write(piece);
    all += piece;
  }
  // Compared inside EXPECT_TRUE so that a failure does not print megabytes of text.
  EXPECT_TRUE(peer.Read(all.size()) == all);
}

TEST_F(TcpStreamTest, WhatIsWrittenJustBeforeClosingStillLeaves) {
  Open(peer);
  stream->Write("good");
  stream->Write("bye");
  stream->Close();
  // Asks for more than was written, so the read also shows that the stream ended after "goodbye".
  EXPECT_EQ(peer.Read(100), "goodbye");
}

TEST_F(TcpStreamTest, ConnectsOverIpv6) {
  // An optional lets the peer be built inside the try block, where it may throw, and still be used
  // after it.
  std::optional<LoopbackPeer> server;
  try {
    server.emplace("::1");
  } catch (const std::system_error&) {
    GTEST_SKIP() << "this machine has no IPv6 loopback";
  }
  Open(*server, "::1");
  server->Send("x");
  EXPECT_EQ(events.Take(), "got x");
}

TEST_F(TcpStreamTest, WritingToAResetConnectionIsAnErrorNotASignal) {
  Open(peer);
  peer.Reset();
  EXPECT_THAT(events.Take(), StartsWith("cannot read"));
  // By default, writing to a broken connection raises SIGPIPE on POSIX systems, which would end
  // the whole test program.
  stream->Write("anyone?");
  EXPECT_THAT(events.Take(), StartsWith("cannot write"));
}

TEST_F(TcpStreamTest, NoHandlerRunsOnceCloseHasReturned) {
  // The first 50 rounds close while the connection is being made, the others while data may be
  // arriving. The flag is set only after Close returns, so a handler that sees it has run too
  // late.
  for (int round = 0; round < 100; ++round) {
    std::atomic<bool> closed = false;
    const auto check = [&](auto...) { EXPECT_FALSE(closed); };
    TcpStream racing;
    racing.Connect("127.0.0.1", peer.Port(), {check, check, check, check});
    if (round >= 50) {
      peer.Accept();
      peer.Send("late");
    }
    racing.Close();
    closed = true;
    // Takes this round's connection off the peer, so that a later Accept does not get a stale one.
    if (round < 50) peer.Accept();
  }
}

TEST_F(TcpStreamTest, AHandlerMayDestroyTheStream) {
  auto handlers = Recording();
  handlers.received = [this](std::string_view) {
    // The next line still uses the captured pointer, so the running handler must stay alive even
    // though its stream is gone.
    stream.reset();
    events.Put("destroyed");
  };
  stream->Connect("127.0.0.1", peer.Port(), handlers);
  peer.Accept();
  EXPECT_EQ(events.Take(), "connected");
  peer.Send("x");
  EXPECT_EQ(events.Take(), "destroyed");
  EXPECT_EQ(peer.Read(1), "");
}

}  // namespace
}  // namespace velkor
