#pragma once

#include "platform/canvas/layout/layout.h"

namespace velkor {

struct Padding {
  static void Describe(TypeBuilder<Padding>& type);

  bool operator==(const Padding&) const = default;

  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

/// Places its object's active children, anchoring each to the upper left corner.
class LayoutGroup : public LayoutComponent, public LayoutSource {
 public:
  static void Describe(TypeBuilder<LayoutGroup>& type);

  Padding GetPadding() const { return padding; }
  void SetPadding(Padding value) { Change(padding, value); }
  Alignment ChildAlignment() const { return childAlignment; }
  void SetChildAlignment(Alignment value) { Change(childAlignment, value); }

  std::vector<RectTransform*> Members() const;
  virtual void Arrange(Axis axis) = 0;

 protected:
  float PaddingAlong(Axis axis) const;
  /// Its size less the padding.
  float Room(Axis axis) const;
  /// Where content of this size begins, from the left or from the top.
  float Start(Axis axis, float contentSize) const;
  static void Place(RectTransform& child, Axis axis, float start, float size);

 private:
  void OnRectChanged() override { SetDirty(); }
  void OnChildrenChanged() override { SetDirty(); }

  Padding padding;
  Alignment childAlignment = Alignment::UpperLeft;
};

}  // namespace velkor
