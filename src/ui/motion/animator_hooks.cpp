/*
 * Switches an animator off, or sets an integer on it, as it leaves or enters a state.
 */
#include "ui/motion/animator_hooks.h"

#include "platform/animation/animator/animator.h"
#include "platform/core/type_builder.h"

namespace velkor {

void AnimatorCompleteDisenabled::Describe(TypeBuilder<AnimatorCompleteDisenabled>& type) {
  type.Base<AnimatorHook>();
}

void AnimatorCompleteDisenabled::OnExit(Animator& animator) {
  // Nothing here enables it again, so whoever wants another animation from it must do that.
  animator.SetEnabled(false);
}

void BuildShipAnimatorBeHaviour::Describe(TypeBuilder<BuildShipAnimatorBeHaviour>& type) {
  type.Base<AnimatorHook>();
}

void BuildShipAnimatorBeHaviour::OnEnter(Animator& animator) {
  constexpr int kBuilt = 2;
  animator.SetInt("state", kBuilt);
}

}  // namespace velkor
