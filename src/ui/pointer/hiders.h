#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace velkor {

/// Has the scripts hide the interface once any key or pointer has been held for five seconds.
class HideUIControl : public Component {
 public:
  static void Describe(TypeBuilder<HideUIControl>& type);

 private:
  void OnFrame() override;

  std::optional<float> holdStart;  ///< Engine time.
  bool hasFired = false;           ///< In this hold.
};

/// Hides its object when the player presses outside its rectangle.
class UIClickOutsideHide : public Component {
 public:
  static void Describe(TypeBuilder<UIClickOutsideHide>& type);

 private:
  void OnFrame() override;
};

}  // namespace velkor
