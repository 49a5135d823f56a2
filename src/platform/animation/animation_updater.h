#pragma once

#include "platform/render/running.h"

namespace velkor {

/// Runs the frame's animation: animators, then the skeletons they drive, then what follows bones.
class AnimationUpdater : public FrameService {
 public:
  /// From the component's `OnEnable` and `OnDisable`.
  template <class T>
  static void Add(T& component) {
    World::Get<AnimationUpdater>();
    Running<T>::Add(component);
  }
  template <class T>
  static void Remove(T& component) {
    Running<T>::Remove(component);
  }

 private:
  void OnPhase(Phase phase) override;
};

}  // namespace velkor
