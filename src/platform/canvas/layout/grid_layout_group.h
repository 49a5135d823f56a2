#pragma once

#include "platform/canvas/layout/layout_group.h"

namespace velkor {

/// Sets its children in equal cells, row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<GridLayoutGroup>& type);

  Vector2 CellSize() const { return cellSize; }
  void SetCellSize(Vector2 value) { Change(cellSize, value); }
  Vector2 Spacing() const { return spacing; }
  void SetSpacing(Vector2 value) { Change(spacing, value); }
  /// 0 for as many as its width has room for.
  int Columns() const { return columns; }
  void SetColumns(int value) { Change(columns, value); }

  LayoutSize Measure(Axis axis) override;
  void Arrange(Axis axis) override;

 private:
  /// The columns in use, at least one.
  int ColumnsFor(int memberCount) const;
  /// Of all the cells together.
  float Extent(Axis axis, int memberCount) const;

  Vector2 cellSize{100, 100};
  Vector2 spacing;
  int columns = 0;
};

}  // namespace velkor
