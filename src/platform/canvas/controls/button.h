#pragma once

#include "platform/canvas/controls/control.h"
#include "platform/core/event.h"
#include "platform/scene/bound_call.h"

namespace velkor {

class Button : public Control, public ClickHandler {
 public:
  static void Describe(TypeBuilder<Button>& type);

  /// Does what a click does, even when it is not interactive.
  void Click() {
    InvokeAll(calls);
    onClick();
  }

  void OnPointerClick(const PointerEventData&) override {
    if (IsInteractive()) Click();
  }

  std::vector<BoundCall> calls;
  Event<> onClick;
};

}  // namespace velkor
