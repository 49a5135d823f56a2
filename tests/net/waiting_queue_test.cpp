/*
 * Checks how waiting messages are counted and dropped. A message is admitted by the tally of its
 * connection, which holds a count and a sum of bytes, and then goes into a queue that several
 * connections may share. Once a tally has refused a message it is marked as dropped, and the queue
 * passes over what that connection still has in it.
 */
#include "net/waiting_queue.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

void Push(WaitingQueue& queue, std::string text, const std::shared_ptr<WaitingTally>& tally) {
  std::optional<WaitingMessage> message = WaitingMessage::Counted(std::move(text), tally);
  ASSERT_TRUE(message);
  queue.Push(std::move(*message));
}

TEST(WaitingQueue, PastItsCountAConnectionIsDroppedButNotReportsNorOtherConnections) {
  const auto flooder = std::make_shared<WaitingTally>();
  WaitingQueue queue;
  for (size_t i = 0; i < kMaxWaitingMessages; ++i) {
    Push(queue, std::to_string(i), flooder);
  }
  Push(queue, "next", std::make_shared<WaitingTally>());
  queue.Push("socket_state|0");
  EXPECT_EQ(queue.Take(), "0");
  // Taking "0" freed one place, so this brings the flooder back to exactly its bound.
  Push(queue, "fills the room taken", flooder);

  EXPECT_FALSE(WaitingMessage::Counted("one more", flooder));
  EXPECT_TRUE(flooder->IsDropped());
  EXPECT_EQ(queue.Take(), "next");
  // A report is pushed without a tally, so no connection's drop removes it.
  EXPECT_EQ(queue.Take(), "socket_state|0");
  EXPECT_EQ(queue.Take(), std::nullopt);
  EXPECT_FALSE(WaitingMessage::Counted("", flooder)) << "nothing waits, but it was dropped";
}

TEST(WaitingQueue, TakeAllGivesWhatWasNotDropped) {
  const auto dropped = std::make_shared<WaitingTally>();
  const auto kept = std::make_shared<WaitingTally>();
  WaitingQueue queue;
  Push(queue, "a", kept);
  Push(queue, "b", dropped);
  queue.Push("c");
  // "b" already counts as one, so the loop starts at 1 and stops with the bound just reached.
  for (size_t i = 1; i < kMaxWaitingMessages; ++i) {
    ASSERT_TRUE(dropped->Admit(0));
  }
  EXPECT_FALSE(dropped->Admit(0));

  const std::vector<WaitingMessage> all = queue.TakeAll();
  ASSERT_EQ(all.size(), 2);
  EXPECT_EQ(all[0].text, "a");
  EXPECT_EQ(all[1].text, "c");
  EXPECT_EQ(queue.Take(), std::nullopt);
}

TEST(WaitingTally, RefusesPastItsBytesButTakesAnyOneMessageWhenNothingWaits) {
  WaitingTally tally;
  EXPECT_TRUE(tally.Admit(kMaxWaitingBytes - 1));
  EXPECT_TRUE(tally.Admit(1));
  tally.Release(kMaxWaitingBytes - 1);
  // One byte still waits, so this reaches exactly the bound, which is allowed.
  EXPECT_TRUE(tally.Admit(kMaxWaitingBytes - 1));
  tally.Release(1);
  tally.Release(kMaxWaitingBytes - 1);

  // With nothing waiting, even a message above the bound is taken. After it an empty one is
  // refused, and that refusal marks the tally as dropped.
  EXPECT_TRUE(tally.Admit(kMaxWaitingBytes + 1));
  EXPECT_FALSE(tally.IsDropped());
  EXPECT_FALSE(tally.Admit(0));
  EXPECT_TRUE(tally.IsDropped());
}

}  // namespace
}  // namespace velkor
