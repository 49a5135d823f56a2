#pragma once

#include <deque>

#include "platform/animation/skeleton/skeleton_rig.h"

namespace velkor {

/// The animation that one track of a skeleton plays, and those queued behind it.
class AnimationTrack {
 public:
  struct Entry {
    const SkeletonClip* clip = nullptr;  ///< Null for none: the set-up pose.
    bool loop = false;
    double time = 0;        ///< Since it started, loops included.
    bool isDriven = false;  ///< An animator sets its time, and it never completes.
    double startsAt = 0;    ///< For a queued one, in the time of the entry before it.
  };

  const Entry& Current() const { return current; }
  /// Where in its clip the current entry stands.
  float ClipTime() const;

  /// Drops the queue.
  void Set(const Entry& entry);
  /// See `SkeletonPlayer::AddAnimation`.
  void Queue(const SkeletonClip& clip, bool loop, float delay);

  /// True when the current entry has come to its end, or to the end of a loop.
  bool Advance(float seconds);
  /// Moves on to the next entry if that is due, at most `lateness` seconds into it.
  bool StartNext(float lateness);

 private:
  Entry current;
  std::deque<Entry> queued;
};

}  // namespace velkor
