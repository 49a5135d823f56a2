/*
 * Keeps the clock of each tween and turns elapsed time into calls of its step. `TweenRunner`
 * advances the runs it holds in its frame phase, while a sequence drives the runs it has taken
 * through `Seek`. Both ways lead to `Write`, which creates the step on first use, so the start
 * value is read only then.
 */
#include "platform/tween/tween_run.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"

namespace velkor {

TweenRun::TweenRun(Ref<Object> target, float seconds, TweenBegin begin)
    : target(target), duration(seconds > 0 ? seconds : 0), begin(std::move(begin)) {}

double TweenRun::Length() const {
  return delay + double{duration} * std::max(loops, 1);
}

void TweenRun::Advance(float seconds) {
  const double loopBefore = std::floor(LoopsRun());
  elapsed += seconds;
  if (loops != Tween::kForever && elapsed >= Length() - kTimeTolerance) return Complete();
  if (elapsed <= delay) return;

  // A sequence must see each loop through, or its last step would never complete.
  if (std::floor(LoopsRun()) > loopBefore) Write(loopBefore, 1);
  // The write above may have ended the tween, by a failure or by a step that killed it.
  if (IsActive()) WriteNow();
}

void TweenRun::Complete() {
  hasEnded = true;  // First, so that its last step cannot end it again.
  WriteEnd();
  End(onComplete);
}

void TweenRun::Kill() {
  End(onKill);
}

void TweenRun::Seek(double time) {
  const bool isAtEnd = time >= Length();
  const bool isAtStart = !isAtEnd && time <= delay;
  // A fresh step counts as being at its start already, so seeking it to -1 neither writes nor
  // reads its start value too early.
  const bool wasAtStart = !isAtRest && elapsed <= delay;
  if (!IsActive() || (isAtEnd && isAtRest) || (isAtStart && wasAtStart)) return;

  elapsed = std::clamp<double>(time, delay, Length());
  isAtRest = isAtEnd;
  if (!isAtEnd) return WriteNow();
  WriteEnd();
  // Called through a copy, because a looping sequence may complete this step again.
  if (onComplete) Guarded(std::function(onComplete));
}

double TweenRun::LoopsRun() const {
  return duration > 0 && elapsed > delay ? (elapsed - delay) / duration : 0;
}

void TweenRun::WriteNow() {
  const double loop = std::floor(LoopsRun());
  Write(loop, static_cast<float>(LoopsRun() - loop));
}

void TweenRun::WriteEnd() {
  // With two Yoyo loops the last is loop 1, which runs backwards, so the tween ends on fraction 0.
  Write(std::max(loops, 1) - 1, 1);
}

void TweenRun::Write(double loop, float fraction) {
  const bool isBackwards = loopStyle == LoopStyle::Yoyo && std::fmod(loop, 2) == 1;
  const bool hasWritten = Guarded([&] {
    if (!step) step = begin();
    step(Evaluate(ease, isBackwards ? 1 - fraction : fraction));
  });
  // It would only fail again at every frame.
  if (!hasWritten) hasEnded = true;
}

void TweenRun::End(std::function<void()>& callback) {
  hasEnded = true;
  // Emptied before the call, so that the callback cannot be run a second time from within itself.
  if (callback) Guarded(std::exchange(callback, nullptr));
}

Tween TweenRunner::Add(Ref<Object> target, float seconds, TweenBegin begin) {
  return Tween(runs.emplace_back(std::make_shared<TweenRun>(target, seconds, std::move(begin))));
}

std::shared_ptr<TweenRun> TweenRunner::Take(const Tween& tween) {
  if (!tween.IsActive()) return nullptr;
  const auto found = std::ranges::find(runs, tween.run.lock());
  // Leaves a null slot instead of erasing, which would shift the indices of a `ForEach` in
  // progress.
  return found == runs.end() ? nullptr : std::move(*found);
}

void TweenRunner::ForEach(const std::function<void(TweenRun&)>& visit) {
  const size_t count = runs.size();
  for (size_t index = 0; index < count; ++index) {
    // A copy, since `visit` may add tweens and so move the vector's storage.
    const std::shared_ptr<TweenRun> run = runs[index];
    if (run && run->IsActive()) visit(*run);
  }
}

void TweenRunner::OnPhase(Phase phase) {
  if (phase != Phase::Tweens) return;
  ForEach([](TweenRun& run) {
    if (!run.isPaused) run.Advance(run.isUnscaled ? Time::UnscaledDelta() : Time::Delta());
  });
  std::erase_if(runs, [](const auto& run) { return !run || !run->IsActive(); });
}

}  // namespace velkor
