#pragma once

#include <vector>

#include "platform/scene/world.h"
#include "platform/tween/tween.h"

namespace velkor {

/// Writes a tween's value for an eased fraction of the way, which is exactly 0 and 1 at the ends.
using TweenStep = std::function<void(float fraction)>;
/// Reads the start value when the delay is over, and gives the step that works from it.
using TweenBegin = std::function<TweenStep()>;

/// The state behind a `Tween` handle.
class TweenRun {
 public:
  TweenRun(Ref<Object> target, float seconds, TweenBegin begin);

  bool IsActive() const { return !hasEnded && (target || target.Id() == ObjectId()); }
  bool HasTarget(const Object& object) const { return target.Id() == object.Id(); }
  /// With its delay and loops; an endless one counts one loop.
  double Length() const;

  void Advance(float seconds);
  void Complete();
  void Kill();

  /// As a step of a sequence, which may go over it again: shows it `time` seconds in.
  void Seek(double time);

  Ease ease = Ease::OutQuad;
  float delay = 0;
  int loops = 1;
  LoopStyle loopStyle = LoopStyle::Restart;
  bool isUnscaled = false;
  bool isPaused = false;
  std::function<void()> onComplete;
  std::function<void()> onKill;

 private:
  double LoopsRun() const;
  void WriteNow();
  void WriteEnd();
  void Write(double loop, float fraction);
  void End(std::function<void()>& callback);

  Ref<Object> target;
  float duration;
  TweenBegin begin;
  TweenStep step;
  double elapsed = 0;
  bool hasEnded = false;
  bool isAtRest = false;  ///< A sequence has taken it to its end.
};

/// Owns and advances all tweens, in the order they were made. One made while it does so waits for
/// the next frame.
class TweenRunner : public FrameService {
 public:
  Tween Add(Ref<Object> target, float seconds, TweenBegin begin);
  /// Hands a tween over to a sequence. Null for one that has ended or belongs to another.
  std::shared_ptr<TweenRun> Take(const Tween& tween);
  /// Visits those that are active now, so `visit` may start and end others.
  void ForEach(const std::function<void(TweenRun&)>& visit);

 private:
  void OnPhase(Phase phase) override;

  std::vector<std::shared_ptr<TweenRun>> runs;  ///< Null where one was taken.
};

}  // namespace velkor
