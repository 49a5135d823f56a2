/*
 * Implements the handle as a weak pointer to a run. Setters and controls go through `Edit`, which
 * applies a change only while the run is active and returns the handle again, so that calls can be
 * chained.
 */
#include "platform/tween/tween.h"

#include "platform/tween/tween_run.h"

namespace velkor {

template <class Change>
Tween Tween::Edit(Change change) const {
  // The lock holds the run for the whole call, so it outlives a callback that `change` sets off.
  const std::shared_ptr<TweenRun> held = run.lock();
  if (held && held->IsActive()) change(*held);
  return *this;
}

Tween Tween::Eased(Ease ease) const {
  return Edit([&](TweenRun& tween) { tween.ease = ease; });
}

Tween Tween::Delayed(float seconds) const {
  return Edit([&](TweenRun& tween) { tween.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::Loops(int count, LoopStyle style) const {
  return Edit([&](TweenRun& tween) {
    // A negative count means for ever and 0 becomes 1, so `loops` is either -1 or at least 1.
    tween.loops = count < 0 ? kForever : std::max(count, 1);
    tween.loopStyle = style;
  });
}

Tween Tween::Unscaled() const {
  return Edit([](TweenRun& tween) { tween.isUnscaled = true; });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return Edit([&](TweenRun& tween) { tween.onComplete = std::move(callback); });
}

Tween Tween::OnKill(std::function<void()> callback) const {
  return Edit([&](TweenRun& tween) { tween.onKill = std::move(callback); });
}

bool Tween::IsActive() const {
  const std::shared_ptr<TweenRun> held = run.lock();
  return held && held->IsActive();
}

void Tween::Kill() const {
  Edit([](TweenRun& tween) { tween.Kill(); });
}

void Tween::Complete() const {
  Edit([](TweenRun& tween) { tween.Complete(); });
}

void Tween::Pause() const {
  Edit([](TweenRun& tween) { tween.isPaused = true; });
}

void Tween::Resume() const {
  Edit([](TweenRun& tween) { tween.isPaused = false; });
}

}  // namespace velkor
