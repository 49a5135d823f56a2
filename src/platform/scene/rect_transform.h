#pragma once

#include <array>

#include "platform/core/geometry.h"
#include "platform/scene/transform.h"

namespace velkor {

/// The transform of a canvas element: a rectangle tied to its parent's by two anchors, which are
/// fractions of the parent's size. Its local position is that of its pivot.
class RectTransform final : public Transform {
 public:
  static void Describe(TypeBuilder<RectTransform>& type);

  RectTransform* AsRect() override { return this; }
  void SetLocalPosition(Vector3 position) override;

  Vector2 AnchorMin() const { return anchorMin; }
  void SetAnchorMin(Vector2 anchor) { Change(anchorMin, anchor); }
  Vector2 AnchorMax() const { return anchorMax; }
  void SetAnchorMax(Vector2 anchor) { Change(anchorMax, anchor); }
  /// A fraction of its own size.
  Vector2 Pivot() const { return pivot; }
  void SetPivot(Vector2 newPivot) { Change(pivot, newPivot); }
  /// Of the pivot, from the matching point between the anchors.
  Vector2 AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(Vector2 position) { Change(anchoredPosition, position); }
  /// How much larger it is than the box between its anchors.
  Vector2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vector2 delta) { Change(sizeDelta, delta); }

  /// Of the lower left corner from the lower left anchor; setting it leaves the other corner.
  Vector2 OffsetMin() const { return anchoredPosition - Scale(sizeDelta, pivot); }
  void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
  Vector2 OffsetMax() const { return OffsetMin() + sizeDelta; }
  void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }

  /// In its own space, where the pivot is the origin.
  Rect GetRect() const { return rect; }
  Vector2 Size() const { return rect.Size(); }
  /// Whatever the anchors.
  void SetSize(Vector2 size) { SetSizeDelta(size - AnchorBox().Size()); }

  /// Lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> WorldCorners() const;

 private:
  void OnNewParent() override;

  Rect AnchorBox() const;
  Vector2 AnchorPoint() const;
  void Change(Vector2& setting, Vector2 value);
  void SetOffsets(Vector2 min, Vector2 max);
  void Arrange();

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};
  Rect rect{-50, -50, 100, 100};
};

}  // namespace velkor
