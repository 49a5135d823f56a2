#pragma once

#include "platform/canvas/controls/control.h"
#include "platform/canvas/layout/layout.h"
#include "platform/core/event.h"
#include "platform/scene/bound_call.h"

namespace velkor {

/// A value in a range, shown by a fill and a handle that each travel across their own parent,
/// rightwards or upwards. Made not interactable, it is a progress bar.
class Slider : public Control, public DragHandler {
 public:
  static void Describe(TypeBuilder<Slider>& type);

  float Value() const { return Fit(value); }
  /// Clamps.
  void SetValue(float newValue) { Change(value, IsAwake() ? Fit(newValue) : newValue); }
  float MinValue() const { return minValue; }
  void SetMinValue(float min) { Change(minValue, min); }
  float MaxValue() const { return maxValue; }
  void SetMaxValue(float max) { Change(maxValue, max); }

  void OnPointerDown(const PointerEventData& data) override;
  void OnGrab(PointerEventData& data) override { data.dragThreshold = 0; }
  void OnDrag(const PointerEventData& data) override;

  bool wholeNumbers = false;
  bool vertical = false;
  Ref<RectTransform> fillRect;  ///< A filled image gets a fill amount; anything else is stretched.
  Ref<RectTransform> handleRect;
  std::vector<BoundCall> calls;
  Event<float> onValueChanged;

 private:
  void OnEnable() override;
  void OnStart() override { ShowValue(); }

  Axis SlideAxis() const { return vertical ? Axis::Vertical : Axis::Horizontal; }
  float Fit(float candidate) const;
  void Change(float& setting, float to);
  void ShowValue();
  void Anchor(RectTransform& part, float from, float to) const;

  float value = 0;  ///< A template may give it before the range, so it is fitted when read.
  float minValue = 0;
  float maxValue = 1;
};

}  // namespace velkor
