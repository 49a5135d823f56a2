#pragma once

#include <string>
#include <vector>

#include "ui/skeleton/skeleton_director.h"

namespace velkor {

/// Loops an idle animation, and now and then plays one of a list in between.
class SkeletonRandomIdle : public SkeletonDirector {
 public:
  static void Describe(TypeBuilder<SkeletonRandomIdle>& type);

  /// Listens to the skeleton as it is now, and starts the idle.
  void Reset();

  std::string idle;
  std::vector<std::string> listAnimation;
  float delay = 0;  ///< The longest wait for an extra, in seconds; the shortest is 0.6 of it.

 private:
  void OnCompleted(const std::string& animation) override;
  void Idle();

  float nextTime = 0;
};

/// For a world skeleton; it begins once.
class SkeletonAnimationRandom : public SkeletonRandomIdle {
 public:
  static void Describe(TypeBuilder<SkeletonAnimationRandom>& type);

 private:
  void OnStart() override { Reset(); }
};

/// For a canvas skeleton; it begins again each time it is enabled.
class SkeletonGraphicAnimationRandom : public SkeletonRandomIdle {
 public:
  static void Describe(TypeBuilder<SkeletonGraphicAnimationRandom>& type);

 private:
  void OnEnable() override { Reset(); }
};

/// A crew member on a canvas: after every eighth "idle" comes "idle1" or "idle2".
class SkeletonGraphicCrewRandomIdle : public SkeletonDirector {
 public:
  static void Describe(TypeBuilder<SkeletonGraphicCrewRandomIdle>& type);

  /// Listens to the skeleton as it is now, and starts the count over.
  void ResetIdle();

  /// The one that woke last.
  /// Static, but a Ref: it goes empty with its object, and so with the world.
  static inline Ref<SkeletonGraphicCrewRandomIdle> instance;

 private:
  void OnWake() override { instance = *this; }
  void OnStart() override { ResetIdle(); }
  void OnCompleted(const std::string& animation) override;
  void Idle();

  int nIdelNum = 0;  ///< Plays of "idle" since any other animation.
};

/// An advertisement: it repeats "animation00", and one time in five plays "animation01" instead.
class UISpineAnimation : public SkeletonDirector {
 public:
  static void Describe(TypeBuilder<UISpineAnimation>& type);

 private:
  void OnStart() override { Listen(); }
  void OnCompleted(const std::string&) override;
};

}  // namespace velkor
