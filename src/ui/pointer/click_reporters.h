#pragma once

#include "platform/canvas/pointer/pointer_handlers.h"
#include "platform/scene/component.h"

namespace velkor {

/// Raises the script event "ClickEvent", named after its object, for one click, and then removes
/// itself. The guide waits for the player's next step with these.
class ClickReporter : public Component {
 public:
  static void Describe(TypeBuilder<ClickReporter>& type);

 protected:
  void Report();

 private:
  bool hasReported = false;
};

/// For an object with a button.
class ButtonGuideListener : public ClickReporter {
 public:
  static void Describe(TypeBuilder<ButtonGuideListener>& type);

 private:
  void OnWake() override;
};

/// For any other object, on a canvas or in the world.
class ClickEvent : public ClickReporter, public ClickHandler {
 public:
  static void Describe(TypeBuilder<ClickEvent>& type);

  void OnPointerClick(const PointerEventData&) override { Report(); }

 private:
  void OnWake() override;
};

}  // namespace velkor
