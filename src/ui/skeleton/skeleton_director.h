#pragma once

#include "platform/scene/component.h"

namespace velkor {

class SkeletonPlayer;
struct CompletedAnimation;

/// Decides what the skeleton on its object does next, each time an animation completes.
class SkeletonDirector : public Component {
 public:
  static void Describe(TypeBuilder<SkeletonDirector>& type);

 protected:
  /// Throws when the object has none.
  SkeletonPlayer& Player() const;
  /// Needed again after the skeleton has been initialised anew; it never listens twice.
  void Listen();
  void StopListening();
  /// On track 0.
  void Play(const std::string& animation, bool loop = false) const;

 private:
  virtual void OnCompleted(const std::string& animation) = 0;
};

/// Destroys an effect when its world skeleton's animation ends.
class SkeletonCompleteDestroy : public SkeletonDirector {
 public:
  static void Describe(TypeBuilder<SkeletonCompleteDestroy>& type);

 private:
  void OnStart() override { Listen(); }
  void OnCompleted(const std::string&) override { Destroy(Owner()); }
};

}  // namespace velkor
