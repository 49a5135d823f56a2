/*
 * Fits cameras, backdrops, panel images and font sizes to the device's screen. The camera
 * component measures the screen again at an interval and so follows a change of size. The others
 * work once, on waking, from the sizes they find at that moment.
 */
#include "ui/fitting/screen_fitting.h"

#include "frame/boot/app_boot.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/text/text.h"
#include "platform/core/math.h"
#include "platform/core/type_builder.h"
#include "platform/render/camera.h"
#include "platform/scene/device.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

constexpr Vector2 kReferenceSize{1136, 640};

}  // namespace

void AdapterScreen::Describe(TypeBuilder<AdapterScreen>& type) {
  type.Base<Component>()
      .Field<&AdapterScreen::standardAspect>("standardAspect", Stored)
      .Field<&AdapterScreen::targetCamera>("targetCamera", Stored)
      .Field<&AdapterScreen::refreshInterval>("refreshInterval", Stored);
}

void AdapterScreen::OnStart() {
  // Clip uses the camera without a check, so it must be set here or be on this object.
  if (!targetCamera) targetCamera = GetComponent<Camera>();
  Clip();
}

void AdapterScreen::OnFrame() {
  if (Time::Now() - lastTime < refreshInterval) return;
  lastTime = Time::Now();
  Clip();
}

// The viewport is in fractions of the screen, and the bars are split evenly between two opposite
// sides.
void AdapterScreen::Clip() {
  const Vector2 screen = World::Get<Device>().ScreenSize();
  const float aspect = screen.x / screen.y;
  if (standardAspect < aspect) {
    // On a screen of aspect 2 with a standard of 1.78, bars is 0.11: the picture starts at 0.055
    // and is 0.89 wide.
    const float bars = (aspect - standardAspect) / aspect;
    targetCamera->viewport = {bars / 2, 0, 1 - bars, 1};
  } else if (standardAspect > aspect) {
    // The same sum on inverse aspects, as height is now what is left over: aspect 1.6 against 1.78
    // gives bars of about 0.1.
    const float bars = (1 / aspect - 1 / standardAspect) / (1 / aspect);
    targetCamera->viewport = {0, bars / 2, 1, 1 - bars};
  }
}

void ScreenImage::Describe(TypeBuilder<ScreenImage>& type) {
  type.Base<Component>();
}

void ScreenImage::OnWake() {
  const Vector2 screen = World::Get<Device>().ScreenSize();
  // Taking the larger of the two ratios leaves no gap on either axis: 2272 by 1400 against 1136 by
  // 640 gives 2.19, not 2.
  const auto largerRatio = [](Vector2 a, Vector2 b) { return std::max(a.x / b.x, a.y / b.y); };
  const float ratio = screen.x >= kReferenceSize.x ? largerRatio(screen, kReferenceSize)
                                                   : largerRatio(kReferenceSize, screen);
  // The root's own scale also applies to the backdrop, so it is divided out.
  const float scale = ratio / AppBoot::instance->RootUI->LocalScale().x;
  GetTransform().SetLocalScale({scale, scale, 1});
}

void UIAdjustFullScreenImage::Describe(TypeBuilder<UIAdjustFullScreenImage>& type) {
  type.Base<Component>();
}

void UIAdjustFullScreenImage::OnWake() {
  RectTransform& rect = Owner().GetRectTransform();
  // An inset of 44 puts the left edge at -44, and the vertical offset is kept.
  rect.SetOffsetMin({-World::Get<Device>().SafeArea().x, rect.OffsetMin().y});
}

void FontScale::Describe(TypeBuilder<FontScale>& type) {
  type.Base<Component>();
}

void FontScale::OnWake() {
  Text& text = *GetComponent<Text>();
  // Rounds down to a whole size. Each call multiplies the size already there, so a second one
  // would compound the factor.
  text.SetFontSize(FloorToInt(kFontScaleSize * text.FontSize()));
}

}  // namespace velkor
