#include "platform/canvas/layout/line_layout_group.h"

namespace velkor {

LayoutSize LineLayoutGroup::Measure(Axis axis) {
  LayoutSize size = MeasureMembers(axis);
  size.min += PaddingAlong(axis);
  size.preferred += PaddingAlong(axis);
  return size;
}

void LineLayoutGroup::Arrange(Axis axis) {
  axis == Direction() ? ArrangeAlong(axis) : ArrangeAcross(axis);
}

LayoutSize LineLayoutGroup::SizeOf(const RectTransform& child, Axis axis) const {
  const float own = Along(axis, child.Size());
  LayoutSize size = Controls(axis) ? Layout::Measure(child.Owner(), axis) : LayoutSize{own, own, 0};
  if (axis == Axis::Horizontal ? expandWidth : expandHeight) {
    size.flexible = std::max(size.flexible, 1.0f);
  }
  return size;
}

LayoutSize LineLayoutGroup::MeasureMembers(Axis axis) const {
  const bool isAlong = axis == Direction();
  const auto combine = [&](float a, float b) { return isAlong ? a + b : std::max(a, b); };
  const std::vector<RectTransform*> members = Members();
  const float gaps = isAlong && !members.empty() ? spacing * (members.size() - 1) : 0;

  LayoutSize total{gaps, gaps, 0};
  for (const RectTransform* member : members) {
    const LayoutSize size = SizeOf(*member, axis);
    total = {combine(total.min, size.min), combine(total.preferred, size.preferred),
             combine(total.flexible, size.flexible)};
  }
  return total;
}

void LineLayoutGroup::PlaceInSlot(RectTransform& child, Axis axis, float start, float slot) const {
  const float size = Controls(axis) ? slot : Along(axis, child.Size());
  Place(child, axis, start + (slot - size) * Along(axis, LeadingShare(ChildAlignment())), size);
}

void LineLayoutGroup::ArrangeAlong(Axis axis) {
  const LayoutSize total = MeasureMembers(axis);
  const float room = Room(axis);
  const float spare = std::max(room - total.preferred, 0.0f);
  const float towardPreferred = InverseLerp(total.min, total.preferred, room);
  const float perWeight = total.flexible > 0 ? spare / total.flexible : 0;

  // Content that overflows does so at the far end, whatever the alignment.
  float start = Start(axis, total.flexible > 0 ? room : room - spare);
  for (RectTransform* member : Members()) {
    const LayoutSize size = SizeOf(*member, axis);
    const float slot = Lerp(size.min, size.preferred, towardPreferred) + size.flexible * perWeight;
    PlaceInSlot(*member, axis, start, slot);
    start += slot + spacing;
  }
}

void LineLayoutGroup::ArrangeAcross(Axis axis) {
  for (RectTransform* member : Members()) {
    const LayoutSize size = SizeOf(*member, axis);
    const float slot = Clamp(Room(axis), size.min, size.flexible > 0 ? kInfinity : size.preferred);
    PlaceInSlot(*member, axis, Start(axis, slot), slot);
  }
}

}  // namespace velkor
