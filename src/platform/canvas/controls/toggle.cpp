/*
 * Flips a stored state on a click; a real change while awake updates the mark before the listeners
 * hear of it, whereas enabling only updates the mark.
 */
#include "platform/canvas/controls/toggle.h"

#include "platform/canvas/controls/raise.h"
#include "platform/canvas/graphic.h"

namespace velkor {

void Toggle::SetOn(bool on) {
  if (std::exchange(isOn, on) == on || !IsAwake()) return;
  ShowMark();
  RaiseWith(calls, onValueChanged, on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractive()) SetOn(!isOn);
}

void Toggle::OnEnable() {
  Control::OnEnable();
  ShowMark();
}

void Toggle::ShowMark() {
  if (checkMark) checkMark->tint.a = isOn ? 1 : 0;
}

}  // namespace velkor
