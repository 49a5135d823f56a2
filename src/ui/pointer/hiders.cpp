/*
 * Polls the input in each frame and hides something: the whole interface after a long hold, or one
 * object after a press beside it.
 */
#include "ui/pointer/hiders.h"

#include "frame/boot/app_boot.h"
#include "frame/lua/s_lua_moudule.h"
#include "platform/canvas/screen_points.h"
#include "platform/core/log.h"
#include "platform/core/type_builder.h"
#include "platform/input/input.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"

namespace velkor {
namespace {

constexpr float kHoldSeconds = 5;

}  // namespace

void HideUIControl::Describe(TypeBuilder<HideUIControl>& type) {
  type.Base<Component>();
}

void HideUIControl::OnFrame() {
  // Only a frame with nothing held ends the hold, so passing from one key to another without a gap
  // keeps the clock running.
  if (!Input::IsPressed() && !Input::IsAnyKeyHeld()) {
    holdStart.reset();
    hasFired = false;
  } else if (!holdStart) {
    holdStart = Time::Now();
  } else if (!hasFired && Time::Now() - *holdStart > kHoldSeconds) {
    // Without this the scripts would be told again in every further frame of the hold.
    hasFired = true;
    Log::Info("long hold: hiding the interface");
    AppBoot::instance->slua->UIHide();
  }
}

void UIClickOutsideHide::Describe(TypeBuilder<UIClickOutsideHide>& type) {
  type.Base<Component>();
}

void UIClickOutsideHide::OnFrame() {
  const std::vector<Touch>& touches = Input::Touches();
  // Only the first touch counts, and only as it begins, so a drag that starts inside and leaves
  // the rectangle hides nothing.
  if (touches.empty() || touches.front().phase != TouchPhase::Began) return;
  const bool isInside = ScreenPoints::IsInside(Owner().GetRectTransform(), touches.front().position,
                                               ScreenPoints::CameraOf(Owner()));
  if (!isInside) Owner().SetActive(false);
}

}  // namespace velkor
