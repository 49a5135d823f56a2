/*
 * Steps the world frame by frame to check when routines resume and what ends them. The coroutines
 * report through pointers to the tests' locals, which must outlive them. A started routine runs at
 * once as far as its first wait.
 */
#include "tests/platform/scene/probe.h"

namespace velkor {
namespace {

using Routines = SceneTest;

// `waits` is taken by value, so the suspended coroutine holds its own copy.
Routine WaitInTurn(std::vector<Wait> waits, std::vector<int>* frames) {
  frames->push_back(Time::FrameCount());
  for (const Wait& wait : waits) {
    co_await wait;
    frames->push_back(Time::FrameCount());
  }
}

Routine Count(int* count) {
  for (;; ++*count) {
    co_await NextFrame();
  }
}

Routine FailLater() {
  co_await NextFrame();
  throw Error("aground");
}

Routine AwaitFailure(int* progress) {
  *progress = 1;
  co_await FailLater();
  *progress = 2;
}

Routine HideOwner(Ref<Probe> probe, int* progress) {
  co_await NextFrame();
  probe->Owner().SetActive(false);
  *progress = 1;
  co_await NextFrame();
  *progress = 2;
}

TEST_F(Routines, EachWaitResumesAtItsPointOfTheFrame) {
  std::vector<int> frames;
  AddProbe("a")->StartRoutine(WaitInTurn(
      {FixedStep(), EndOfFrame(), EndOfFrame(), NextFrame(), Seconds(0.1f), Seconds(0)}, &frames));
  Step(12);
  // The fixed step of frame 1 comes before its end, hence 1 twice. A tenth of a second lasts from
  // frame 3 to 8, and zero seconds still cost a frame.
  EXPECT_THAT(frames, testing::ElementsAre(0, 1, 1, 2, 3, 8, 9));
}

TEST_F(Routines, StoppingByNameStopsEveryRunButDisablingStopsNone) {
  const auto probe = AddProbe("a");
  int named = 0;
  int other = 0;
  probe->StartRoutine(Count(&named), "count");
  probe->StartRoutine(Count(&named), "count");
  probe->StartRoutine(Count(&other));
  probe->SetEnabled(false);
  Step();
  probe->StopRoutine("count");
  Step();
  Destroy(probe);
  Step(3);
  EXPECT_EQ(named, 2);
  // Destruction waits for the end of a step: this routine resumes once in each of the first two
  // steps and once more after `Destroy`.
  EXPECT_EQ(other, 3);
}

TEST_F(Routines, OneThatHidesItsObjectRunsToItsNextWaitOnly) {
  const auto probe = AddProbe("a");
  int progress = 0;
  probe->StartRoutine(HideOwner(probe, &progress));
  Step();
  probe->Owner().SetActive(true);
  Step(2);
  // The second wait is dropped when the object is hidden, so showing it again revives nothing.
  EXPECT_EQ(progress, 1);
}

TEST_F(Routines, AnAwaitedRoutinesFailureEndsBoth) {
  int progress = 0;
  AddProbe("a")->StartRoutine(AwaitFailure(&progress));
  Step(3);
  EXPECT_EQ(progress, 1);
  EXPECT_EQ(log.Take(LogLevel::Exception, "aground"), 1);
}

}  // namespace
}  // namespace velkor
