#pragma once

#include "platform/canvas/layout/layout_group.h"

namespace velkor {

/// Sets its children in one row or column.
class LineLayoutGroup : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<LineLayoutGroup>& type);

  float Spacing() const { return spacing; }
  void SetSpacing(float value) { Change(spacing, value); }

  /// Whether it sizes the children by what they ask for; otherwise they keep their size.
  bool ControlsWidth() const { return controlWidth; }
  void SetControlWidth(bool value) { Change(controlWidth, value); }
  bool ControlsHeight() const { return controlHeight; }
  void SetControlHeight(bool value) { Change(controlHeight, value); }

  /// Whether every child takes a share of the spare room, flexible or not.
  bool ExpandsWidth() const { return expandWidth; }
  void SetExpandWidth(bool value) { Change(expandWidth, value); }
  bool ExpandsHeight() const { return expandHeight; }
  void SetExpandHeight(bool value) { Change(expandHeight, value); }

  LayoutSize Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 private:
  virtual Axis Direction() const = 0;

  bool Controls(Axis axis) const { return axis == Axis::Horizontal ? controlWidth : controlHeight; }
  LayoutSize SizeOf(const RectTransform& child, Axis axis) const;
  LayoutSize MeasureMembers(Axis axis) const;
  void PlaceInSlot(RectTransform& child, Axis axis, float start, float slot) const;
  void ArrangeAlong(Axis axis);
  void ArrangeAcross(Axis axis);

  float spacing = 0;
  bool controlWidth = false;
  bool controlHeight = false;
  bool expandWidth = false;
  bool expandHeight = false;
};

class HorizontalLayoutGroup : public LineLayoutGroup {
 public:
  static void Describe(TypeBuilder<HorizontalLayoutGroup>& type);

 private:
  Axis Direction() const override { return Axis::Horizontal; }
};

class VerticalLayoutGroup : public LineLayoutGroup {
 public:
  static void Describe(TypeBuilder<VerticalLayoutGroup>& type);

 private:
  Axis Direction() const override { return Axis::Vertical; }
};

}  // namespace velkor
