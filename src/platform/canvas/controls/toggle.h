#pragma once

#include "platform/canvas/controls/control.h"
#include "platform/core/event.h"
#include "platform/scene/bound_call.h"

namespace velkor {

/// A switch that each click flips.
class Toggle : public Control, public ClickHandler {
 public:
  static void Describe(TypeBuilder<Toggle>& type);

  bool IsOn() const { return isOn; }
  void SetOn(bool on);

  void OnPointerClick(const PointerEventData&) override;

  Ref<Graphic> checkMark;  ///< Seen only while it is on.
  std::vector<BoundCall> calls;
  Event<bool> onValueChanged;

 private:
  void OnEnable() override;
  void ShowMark();

  bool isOn = false;
};

}  // namespace velkor
