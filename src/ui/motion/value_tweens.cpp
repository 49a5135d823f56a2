/*
 * Moves a fill, a slider value or a preferred size towards a target over time. The first two leave
 * the stepping to a tween and keep hold of it, so that the next call can stop it. TweenLayout does
 * its own stepping in OnFrame, from the start, target and end time that its Tween method stores.
 */
#include "ui/motion/value_tweens.h"

#include "platform/canvas/controls/slider.h"
#include "platform/canvas/image.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/core/math.h"
#include "platform/core/type_builder.h"
#include "platform/scene/time.h"
#include "platform/tween/tweens.h"

namespace velkor {

void TweenFillImage::Describe(TypeBuilder<TweenFillImage>& type) {
  type.Base<Component>();
}

void TweenFillImage::Tween(float v, float time) {
  tweener.Kill();
  tweener = Tweens::Fill(*GetComponent<Image>(), v, time);
}

void TweenSlider::Describe(TypeBuilder<TweenSlider>& type) {
  type.Base<Component>();
}

void TweenSlider::Tween(float v, float time) {
  tweener.Kill();
  tweener = Tweens::Property(*GetComponent<Slider>(), &Slider::Value, &Slider::SetValue, v, time)
                .Eased(Ease::Linear);
}

void TweenLayout::Describe(TypeBuilder<TweenLayout>& type) {
  type.Base<Component>();
}

void TweenLayout::Tween(float speed, float width, float height) {
  const LayoutElement& element = *GetComponent<LayoutElement>();
  sizeStart = {element.PreferredWidth(), element.PreferredHeight()};
  size = {width, height};
  // The longer way sets the time for both sides, so they arrive together. From 100 by 50 to 300 by
  // 100 at speed 100, the ways are 200 and 50, and both take 2 seconds.
  const float distance = std::max(std::abs(width - sizeStart.x), std::abs(height - sizeStart.y));
  // Without a positive speed the size jumps to the target at the next frame.
  duration = speed > 0 ? distance / speed : 0;
  endTime = Time::Now() + duration;
  isTweening = true;
  // The last move disabled the component on arrival, so it has to be enabled for OnFrame to run
  // again.
  SetEnabled(true);
}

void TweenLayout::OnFrame() {
  if (!isTweening) return;
  // Of a 2 second move with 0.5 seconds left, 0.75 is done.
  const float share = duration > 0 ? 1 - (endTime - Time::Now()) / duration : 1;
  const Vector2 now = Lerp(sizeStart, size, share);
  LayoutElement& element = *GetComponent<LayoutElement>();
  element.SetPreferredWidth(now.x);
  element.SetPreferredHeight(now.y);
  if (Time::Now() > endTime) {
    isTweening = false;
    SetEnabled(false);
  }
}

}  // namespace velkor
