#pragma once

#include "platform/canvas/layout/layout.h"

namespace velkor {

/// States the room that its object asks for. A negative value leaves it to the object's content.
class LayoutElement : public LayoutComponent {
 public:
  static void Describe(TypeBuilder<LayoutElement>& type);

  float MinWidth() const { return min.x; }
  void SetMinWidth(float value) { Change(min.x, value); }
  float MinHeight() const { return min.y; }
  void SetMinHeight(float value) { Change(min.y, value); }
  float PreferredWidth() const { return preferred.x; }
  void SetPreferredWidth(float value) { Change(preferred.x, value); }
  float PreferredHeight() const { return preferred.y; }
  void SetPreferredHeight(float value) { Change(preferred.y, value); }
  float FlexibleWidth() const { return flexible.x; }
  void SetFlexibleWidth(float value) { Change(flexible.x, value); }
  float FlexibleHeight() const { return flexible.y; }
  void SetFlexibleHeight(float value) { Change(flexible.y, value); }

  /// Whether its parent's group leaves it alone.
  bool IgnoresLayout() const { return ignoreLayout; }
  void SetIgnoreLayout(bool value) { Change(ignoreLayout, value); }

  /// `size` with the values stated here in place of its own.
  LayoutSize Overrule(LayoutSize size, Axis axis) const;

 private:
  Vector2 min{-1, -1};
  Vector2 preferred{-1, -1};
  Vector2 flexible{-1, -1};
  bool ignoreLayout = false;
};

}  // namespace velkor
