#include "platform/canvas/layout/layout_group.h"

#include "platform/canvas/find_running.h"
#include "platform/canvas/layout/layout_element.h"

namespace velkor {

std::vector<RectTransform*> LayoutGroup::Members() const {
  std::vector<RectTransform*> members;
  for (const auto& child : Owner().Children()) {
    RectTransform* rect = child->GetTransform().AsRect();
    if (!rect || !child->IsActiveInScene()) continue;
    const auto* element = FindRunning<LayoutElement>(*child);
    if (!element || !element->IgnoresLayout()) members.push_back(rect);
  }
  return members;
}

float LayoutGroup::PaddingAlong(Axis axis) const {
  return axis == Axis::Horizontal ? padding.left + padding.right : padding.bottom + padding.top;
}

float LayoutGroup::Room(Axis axis) const {
  return Along(axis, Owner().GetRectTransform().Size()) - PaddingAlong(axis);
}

float LayoutGroup::Start(Axis axis, float contentSize) const {
  const float margin = axis == Axis::Horizontal ? padding.left : padding.top;
  return margin + (Room(axis) - contentSize) * Along(axis, LeadingShare(childAlignment));
}

void LayoutGroup::Place(RectTransform& child, Axis axis, float start, float size) {
  constexpr Vector2 kUpperLeft{0, 1};
  Vector2 newSize = child.Size();
  Along(axis, newSize) = size;
  child.SetAnchorMin(kUpperLeft);
  child.SetAnchorMax(kUpperLeft);
  child.SetSizeDelta(newSize);

  Vector2 position = child.AnchoredPosition();
  Along(axis, position) = axis == Axis::Horizontal ? start + size * child.Pivot().x
                                                   : -start - size * (1 - child.Pivot().y);
  child.SetAnchoredPosition(position);
}

}  // namespace velkor
