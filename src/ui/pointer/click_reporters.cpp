/*
 * Turns a button's click, a canvas click or a tap into a single event for the scripts; the
 * different sources all end in Report.
 */
#include "ui/pointer/click_reporters.h"

#include "frame/boot/app_boot.h"
#include "frame/lua/s_lua_moudule.h"
#include "platform/canvas/controls/button.h"
#include "platform/core/type_builder.h"
#include "platform/gesture/gestures.h"

namespace velkor {

void ClickReporter::Describe(TypeBuilder<ClickReporter>& type) {
  type.Base<Component>();
}

void ClickReporter::Report() {
  // A ClickEvent listens for both canvas clicks and taps, so one press may get here twice; only
  // the first goes on.
  if (std::exchange(hasReported, true)) return;
  Destroy(*this);
  AppBoot::instance->slua->SendEvent("ClickEvent", Owner().name);
}

void ButtonGuideListener::Describe(TypeBuilder<ButtonGuideListener>& type) {
  type.Base<ClickReporter>();
}

void ButtonGuideListener::OnWake() {
  GetComponent<Button>()->onClick.Subscribe(*this, [this] { Report(); });
}

void ClickEvent::Describe(TypeBuilder<ClickEvent>& type) {
  type.Base<ClickReporter>();
}

void ClickEvent::OnWake() {
  Gestures::Get().onTap.Subscribe(*this, [this](const Gesture& tap) {
    // Taps on other objects arrive here too. A tap that picked a child of this object does not
    // count.
    if (tap.picked.Get() == &Owner()) Report();
  });
}

}  // namespace velkor
