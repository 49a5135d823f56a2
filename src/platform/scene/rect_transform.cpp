/*
 * Derives a rectangle and its position from the parent's rectangle, the anchors, the pivot and the
 * stored offsets. The setters end in Arrange, which passes a changed rectangle down to the
 * children before it tells the components.
 */
#include "platform/scene/rect_transform.h"

namespace velkor {

void RectTransform::SetLocalPosition(Vector3 position) {
  // Arrange's sum solved backwards, so that the next Arrange arrives at this same position.
  anchoredPosition = position.XY() - AnchorPoint();
  Transform::SetLocalPosition(position);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Vector2 min = rect.Min();
  const Vector2 max = rect.Max();
  return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}),
          TransformPoint({max.x, max.y, 0}), TransformPoint({max.x, min.y, 0})};
}

void RectTransform::OnNewParent() {
  Transform::OnNewParent();
  Arrange();
}

Rect RectTransform::AnchorBox() const {
  Transform* parent = ParentTransform();
  const Rect outer = parent && parent->AsRect() ? parent->AsRect()->rect : Rect();
  return Rect::FromCorners(outer.Min() + Scale(outer.Size(), anchorMin),
                           outer.Min() + Scale(outer.Size(), anchorMax));
}

Vector2 RectTransform::AnchorPoint() const {
  const Rect box = AnchorBox();
  return box.Min() + Scale(box.Size(), pivot);
}

void RectTransform::Change(Vector2& setting, Vector2 value) {
  setting = value;
  Arrange();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  // With min 10, max -10 and a pivot of 0.5, the size delta is -20 and the anchored position 10 -
  // 10 = 0.
  sizeDelta = max - min;
  Change(anchoredPosition, min + Scale(sizeDelta, pivot));
}

void RectTransform::Arrange() {
  Transform::SetLocalPosition(Vector3(AnchorPoint() + anchoredPosition, LocalPosition().z));

  // Anchors at 0 and 1 in a parent 200 wide with a size delta of -20 give a width of 180, from -90
  // to 90 for a pivot of 0.5.
  const Vector2 size = AnchorBox().Size() + sizeDelta;
  const Rect arranged{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
  // Children depend on this rectangle alone, not on its position, so they can be left as they are.
  if (std::exchange(rect, arranged) == arranged) return;

  // By index: a hook may add or move children.
  const auto& children = Owner().Children();
  for (size_t i = 0; i < children.size(); ++i) {
    if (RectTransform* child = children[i]->GetTransform().AsRect()) child->Arrange();
  }
  Owner().Notify(&Component::OnRectChanged);
}

}  // namespace velkor
