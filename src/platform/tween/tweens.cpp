/*
 * Builds sequences and the calls that act on many tweens at once, on top of the world's
 * `TweenRunner`. A sequence is itself an ordinary run, whose step seeks the runs it has taken
 * over.
 */
#include "platform/tween/tweens.h"

#include "platform/core/backwards.h"

namespace velkor {
namespace {

struct SequenceStep {
  double startsAt;
  std::shared_ptr<TweenRun> run;
};

void SeekSequence(const std::vector<SequenceStep>& steps, double time) {
  // After a loop the later steps are undone, the last first, before the earlier ones write.
  for (const SequenceStep& step : Backwards{steps}) {
    if (step.startsAt > time) step.run->Seek(-1);
  }
  for (const SequenceStep& step : steps) {
    if (step.startsAt <= time) step.run->Seek(time - step.startsAt);
  }
}

}  // namespace

Tween Tweens::Run(Ref<Object> owner, float seconds, TweenBegin begin) {
  return World::Get<TweenRunner>().Add(owner, seconds, std::move(begin));
}

Tween Tweens::Wait(Ref<Object> owner, float seconds) {
  return Run(owner, seconds, []() -> TweenStep { return [](float) {}; });
}

Tween Tweens::Sequence(Ref<Object> owner, const std::vector<Tween>& steps) {
  std::vector<SequenceStep> taken;
  double length = 0;
  for (const Tween& step : steps) {
    // Null for a tween that has ended or was already taken, which is then left out and adds no
    // time.
    const std::shared_ptr<TweenRun> run = World::Get<TweenRunner>().Take(step);
    if (!run) continue;
    taken.push_back({length, run});
    // Steps of 1 and 2 seconds start at 0 and 1, and the sequence lasts 3.
    length += run->Length();
  }
  const TweenStep seek = [taken, length](float fraction) {
    // Infinity lies past the end of each step, so rounding in the sums cannot leave the last one
    // unfinished.
    SeekSequence(taken, fraction >= 1 ? kInfinity : fraction * length);
  };
  return Run(owner, static_cast<float>(length), [seek] { return seek; }).Eased(Ease::Linear);
}

void Tweens::Kill(const Object& target) {
  // Steps inside a sequence are no longer in the runner, so they are reached only through the
  // sequence's owner.
  World::Get<TweenRunner>().ForEach([&](TweenRun& run) {
    if (run.HasTarget(target)) run.Kill();
  });
}

void Tweens::Complete(const Object& target) {
  World::Get<TweenRunner>().ForEach([&](TweenRun& run) {
    if (run.HasTarget(target)) run.Complete();
  });
}

void Tweens::PauseAll() {
  World::Get<TweenRunner>().ForEach([](TweenRun& run) { run.isPaused = true; });
}

void Tweens::ResumeAll() {
  World::Get<TweenRunner>().ForEach([](TweenRun& run) { run.isPaused = false; });
}

}  // namespace velkor
