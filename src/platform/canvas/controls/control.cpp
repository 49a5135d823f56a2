/*
 * Counts the pointers that press or hover over a control and turns the counts into a tint on its
 * graphic. The pointer handlers only change the counts; OnLateFrame then moves the tint towards
 * the colour of the current state. Enabling and disabling set it in one step.
 */
#include "platform/canvas/controls/control.h"

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic.h"
#include "platform/scene/time.h"

namespace velkor {
namespace {

constexpr float kFadeSeconds = 0.04f;

}  // namespace

bool Control::IsInteractive() const {
  return IsRunning() && interactable && CanvasGroup::AllowsInteraction(Owner());
}

// It may have been switched on under a pointer that had pressed or entered it already.
void Control::OnPointerUp(const PointerEventData&) {
  // Without the floor, an unmatched release would leave -1, and the next press would only reach 0
  // and not show.
  presses = std::max(presses - 1, 0);
}
void Control::OnPointerExit(const PointerEventData&) {
  hovers = std::max(hovers - 1, 0);
}

void Control::OnDisable() {
  presses = hovers = 0;
  ShowState(1);
}

void Control::OnLateFrame() {
  // The share is of the remaining way: a frame of 0.016 s covers 0.4 of it, the next 0.4 of what
  // is left. Frames of 0.04 s or more arrive at once.
  ShowState(Time::UnscaledDelta() / kFadeSeconds);
}

// The order decides: disabled beats pressed, and pressed beats hovered. A control that is not
// running leaves its graphic untinted.
Color Control::StateColor() const {
  if (!IsRunning()) return kWhite;
  if (!IsInteractive()) return disabledColor;
  if (presses > 0) return pressedColor;
  return hovers > 0 ? hoverColor : kWhite;
}

void Control::ShowState(float share) {
  if (const Ref<Graphic> graphic = targetGraphic ? targetGraphic : GetComponent<Graphic>()) {
    // From a share of 1 the colour is set outright, so a long frame cannot overshoot.
    graphic->tint = share < 1 ? Lerp(graphic->tint, StateColor(), share) : StateColor();
  }
}

}  // namespace velkor
