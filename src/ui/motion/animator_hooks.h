#pragma once

#include "platform/animation/animator/animator_controller.h"

namespace velkor {

/// Disables the animator when it leaves the state that carries this.
class AnimatorCompleteDisenabled : public AnimatorHook {
 public:
  static void Describe(TypeBuilder<AnimatorCompleteDisenabled>& type);

  void OnExit(Animator& animator) override;
};

/// Sets the animator's parameter "state" to 2 when it enters the state that carries this.
class BuildShipAnimatorBeHaviour : public AnimatorHook {
 public:
  static void Describe(TypeBuilder<BuildShipAnimatorBeHaviour>& type);

  void OnEnter(Animator& animator) override;
};

}  // namespace velkor
