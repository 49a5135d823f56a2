/*
 * Checks the order in which the boot object runs delayed calls, and what a throwing call does to
 * its pass.
 */
#include <thread>

#include "platform/core/error.h"
#include "tests/support/frame_fixture.h"

namespace velkor {
namespace {

class AppBootTest : public FrameTest {
 protected:
  std::function<void()> Note(char letter) {
    return [this, letter] { heard += letter; };
  }

  std::string heard;
};

// The newest due call runs first, so "b" precedes "a". The call between them adds "c", which is
// already due but waits for the next pass.
TEST_F(AppBootTest, DueCallsRunNewestFirstAndNewOnesWaitForTheNextPass) {
  boot->AddDelayCall(1, Note('z'));
  boot->AddDelayCall(0, Note('a'));
  boot->AddDelayCall(0, [this] { boot->AddDelayCall(-1, Note('c')); });
  std::thread([this, &root = *boot] { root.AddCallFromAsync(Note('b')); }).join();
  Step();
  EXPECT_EQ(heard, "ba");
  StepSeconds(0.9);
  EXPECT_EQ(heard, "bac");
  StepSeconds(0.2);
  EXPECT_EQ(heard, "bacz");
}

// The newest call throws before "a" gets its turn; "a" runs in a later pass, and the single logged
// exception shows no retry.
TEST_F(AppBootTest, FailingCallEndsThePassAndIsNotRetried) {
  boot->AddDelayCall(0, Note('a'));
  boot->AddDelayCall(0, [] { throw Error("leak"); });
  Step();
  EXPECT_EQ(heard, "");
  Step(2);
  EXPECT_EQ(heard, "a");
  EXPECT_EQ(log.Take(LogLevel::Exception, "leak"), 1);
}

}  // namespace
}  // namespace velkor
