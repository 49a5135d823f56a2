#include "net/waiting_queue.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

TEST(WaitingQueue, RefusesPastItsCountButTakesReportsAndFreesWhatIsTaken) {
  WaitingQueue queue;
  for (size_t i = 0; i < kMaxWaitingMessages; ++i) {
    ASSERT_TRUE(queue.Push(std::to_string(i)));
  }
  EXPECT_FALSE(queue.Push("one more"));
  queue.PushReport("socket_state|0");
  EXPECT_EQ(queue.Size(), kMaxWaitingMessages + 1);

  EXPECT_EQ(queue.Take(), "0");
  EXPECT_FALSE(queue.Push("again")) << "a report counts too";
  EXPECT_EQ(queue.Take(), "1");
  EXPECT_TRUE(queue.Push("again"));
  const std::deque<std::string> all = queue.TakeAll();
  EXPECT_EQ(all.front(), "2");
  EXPECT_EQ(all.back(), "again");
  EXPECT_EQ(queue.Take(), std::nullopt);
}

TEST(WaitingQueue, RefusesPastItsBytesButAlwaysTakesOneMessage) {
  WaitingQueue queue;
  EXPECT_TRUE(queue.Push(std::string(kMaxWaitingBytes - 1, 'x')));
  EXPECT_TRUE(queue.Push("y"));
  EXPECT_FALSE(queue.Push("z"));
  EXPECT_EQ(queue.Take()->size(), kMaxWaitingBytes - 1);
  EXPECT_TRUE(queue.Push(std::string(kMaxWaitingBytes - 1, 'z')));
  EXPECT_FALSE(queue.Push("y"));

  queue.TakeAll();
  EXPECT_TRUE(queue.Push(std::string(kMaxWaitingBytes + 1, 'x')));
  EXPECT_FALSE(queue.Push(""));
}

}  // namespace
}  // namespace velkor
