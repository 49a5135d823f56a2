#include "platform/canvas/layout/grid_layout_group.h"

namespace velkor {

LayoutSize GridLayoutGroup::Measure(Axis axis) {
  const float size = Extent(axis, static_cast<int>(Members().size())) + PaddingAlong(axis);
  const bool canNarrow = axis == Axis::Horizontal && columns <= 0;
  return {canNarrow ? std::min(size, cellSize.x + PaddingAlong(axis)) : size, size, 0};
}

void GridLayoutGroup::Arrange(Axis axis) {
  const std::vector<RectTransform*> members = Members();
  const int count = static_cast<int>(members.size());
  const int perRow = ColumnsFor(count);
  const float start = Start(axis, Extent(axis, count));
  for (int i = 0; i < count; ++i) {
    const int place = axis == Axis::Horizontal ? i % perRow : i / perRow;
    Place(*members[i], axis, start + place * Along(axis, cellSize + spacing),
          Along(axis, cellSize));
  }
}

int GridLayoutGroup::ColumnsFor(int memberCount) const {
  constexpr float kRoundingSlack = 0.001f;
  const float room = Room(Axis::Horizontal) + spacing.x + kRoundingSlack;
  const int wanted = columns > 0 ? columns : FloorToInt(room / (cellSize.x + spacing.x));
  return std::max(std::min(wanted, memberCount), 1);
}

float GridLayoutGroup::Extent(Axis axis, int memberCount) const {
  if (memberCount == 0) return 0;
  const int perRow = ColumnsFor(memberCount);
  const int cells = axis == Axis::Horizontal ? perRow : (memberCount + perRow - 1) / perRow;
  return cells * Along(axis, cellSize + spacing) - Along(axis, spacing);
}

}  // namespace velkor
