/*
 * Keeps the clock of one track and decides when its next entry takes over. `Advance` moves the
 * time and reports a finished pass, and `StartNext` then compares that time with the front of the
 * queue. An entry's time is not wrapped at a loop; only `ClipTime` folds it into the clip.
 */
#include "platform/animation/skeleton/animation_track.h"

#include <algorithm>

namespace velkor {
namespace {

/// How often the entry has played through. One without duration does at its first update.
double LoopsDone(const AnimationTrack::Entry& entry) {
  const double duration = entry.clip->duration;
  if (duration == 0) return entry.time > 0 ? 1 : 0;
  const double loops = std::floor((entry.time + kTimeTolerance) / duration);
  return entry.loop ? loops : std::min(loops, 1.0);
}

}  // namespace

float AnimationTrack::ClipTime() const {
  const double duration = current.clip ? current.clip->duration : 0;
  const bool wraps = current.loop && duration > 0;
  return static_cast<float>(wraps ? std::fmod(current.time, duration)
                                  : std::min(current.time, duration));
}

void AnimationTrack::Set(const Entry& entry) {
  current = entry;
  queued.clear();
}

void AnimationTrack::Queue(const SkeletonClip& clip, bool loop, float delay) {
  const Entry& last = queued.empty() ? current : queued.back();
  double startsAt = delay;
  if (last.clip && !(delay > 0)) {
    // Waits for the end of the pass under way. A 2 second loop at time 5 has done 2 passes, so
    // with a delay of -0.5 the next entry starts at 2 * 3 - 0.5 = 5.5.
    startsAt += last.clip->duration * (last.loop ? LoopsDone(last) + 1 : 1);
  }
  queued.push_back({.clip = &clip, .loop = loop, .startsAt = startsAt});
}

bool AnimationTrack::Advance(float seconds) {
  if (current.isDriven) return false;
  if (!current.clip) {
    // With no clip, time runs only while something waits, so the first delay counts from the
    // queueing.
    if (!queued.empty()) current.time += seconds;
    return false;
  }
  const double before = LoopsDone(current);
  current.time += seconds;
  return LoopsDone(current) > before;
}

bool AnimationTrack::StartNext(float lateness) {
  if (queued.empty() || current.time + kTimeTolerance < queued.front().startsAt) return false;
  Entry next = queued.front();
  queued.pop_front();
  // Were it to start past its own end, it would never be seen to complete.
  const double latest = std::min(lateness, next.clip->duration / 2);
  next.time = std::clamp(current.time - next.startsAt, 0.0, latest);
  current = next;
  return true;
}

}  // namespace velkor
