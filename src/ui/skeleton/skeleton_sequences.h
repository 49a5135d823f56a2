#pragma once

#include <string>
#include <vector>

#include "ui/skeleton/skeleton_director.h"

namespace velkor {

/// Plays a list of animations, one after the other.
class SkeletonSequence : public SkeletonDirector {
 public:
  static void Describe(TypeBuilder<SkeletonSequence>& type);

  std::vector<std::string> listAnimation;
  bool lastLoop = false;  ///< Otherwise the skeleton stays on its last pose.

 protected:
  void Begin();

 private:
  void OnCompleted(const std::string&) override { PlayNext(); }
  void PlayNext();

  size_t next = 0;
};

/// For a world skeleton; it begins as it wakes.
class SkeletonAnimationSequence : public SkeletonSequence {
 public:
  static void Describe(TypeBuilder<SkeletonAnimationSequence>& type);

 private:
  void OnWake() override { Begin(); }
};

/// For a canvas skeleton; it begins at its first frame.
class SkeletonGraphicAnimation : public SkeletonSequence {
 public:
  static void Describe(TypeBuilder<SkeletonGraphicAnimation>& type);

 private:
  void OnStart() override { Begin(); }
};

}  // namespace velkor
