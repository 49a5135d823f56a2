/*
 * Turns pointer positions into a value and shows that value by moving the anchors of a handle and
 * a fill. Every setter goes through Change, which updates the display before it tells the
 * listeners.
 */
#include "platform/canvas/controls/slider.h"

#include "platform/canvas/controls/raise.h"
#include "platform/canvas/image.h"
#include "platform/canvas/screen_points.h"

namespace velkor {

void Slider::OnPointerDown(const PointerEventData& data) {
  Control::OnPointerDown(data);
  OnDrag(data);
}

void Slider::OnDrag(const PointerEventData& data) {
  if (!IsInteractive()) return;
  // The track is the parent, because Anchor places the part by shares of its parent.
  const Ref<RectTransform> part = handleRect ? handleRect : fillRect;
  const Ref<RectTransform> track = part ? part->Parent().As<RectTransform>() : nullptr;
  if (!track) return;

  if (const auto point = ScreenPoints::ToLocal(*track, data.position, data.pressCamera)) {
    const Axis axis = SlideAxis();
    const Rect area = track->GetRect();
    // On a track from -100 to 100, a pointer at 50 gives 0.75, which is 7.5 in a range of 0 to 10.
    const float share =
        InverseLerp(Along(axis, area.Min()), Along(axis, area.Max()), Along(axis, *point));
    SetValue(Lerp(minValue, maxValue, share));
  }
}

void Slider::OnEnable() {
  Control::OnEnable();
  ShowValue();
}

float Slider::Fit(float candidate) const {
  if (std::isnan(candidate)) return minValue;
  return Clamp(wholeNumbers ? Round(candidate) : candidate, minValue, maxValue);
}

void Slider::Change(float& setting, float to) {
  // Fitted values are compared: lowering the maximum from 10 to 3 turns a value of 5 into 3 and
  // raises the event, though the stored 5 stays.
  const float before = Value();
  setting = to;
  if (!IsAwake()) return;
  ShowValue();
  if (Value() != before) RaiseWith(calls, onValueChanged, Value());
}

void Slider::ShowValue() {
  const float share = InverseLerp(minValue, maxValue, Value());
  if (handleRect) Anchor(*handleRect, share, share);
  if (!fillRect) return;

  const Ref<Image> image = fillRect->GetComponent<Image>();
  if (image && image->GetImageType() == ImageType::Filled) {
    image->SetFillAmount(share);
  } else {
    Anchor(*fillRect, 0, share);
  }
}

void Slider::Anchor(RectTransform& part, float from, float to) const {
  Vector2 min = part.AnchorMin();
  Vector2 max = part.AnchorMax();
  Along(SlideAxis(), min) = from;
  Along(SlideAxis(), max) = to;
  part.SetAnchorMin(min);
  part.SetAnchorMax(max);
}

}  // namespace velkor
