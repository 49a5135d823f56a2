#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace velkor {

class UIGradient;

/// Blinks one end of some gradients between clear and half opaque, on engine time.
class UIDangerShow : public Component {
 public:
  static void Describe(TypeBuilder<UIDangerShow>& type);

  std::vector<Ref<UIGradient>> arrUI1;  ///< Their top colour blinks.
  std::vector<Ref<UIGradient>> arrUI2;  ///< Their bottom colour does.
  float time = 0;                       ///< The pace, in radians a second.

 private:
  void OnEnable() override;
  void OnFrame() override;

  float _time = 0;
};

}  // namespace velkor
