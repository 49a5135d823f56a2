#pragma once

#include <vector>

#include "platform/core/error.h"

namespace velkor {

/// The cells of a board, by column and row.
template <class T>
class CellGrid {
 public:
  CellGrid() = default;
  CellGrid(int columns, int rows) : columns(columns), rows(rows), cells(columns * rows) {}

  int Columns() const { return columns; }
  int Rows() const { return rows; }

  bool Contains(int column, int row) const {
    return column >= 0 && column < columns && row >= 0 && row < rows;
  }

  /// Throws outside the board.
  T& At(int column, int row) { return cells[IndexOf(column, row)]; }
  const T& At(int column, int row) const { return cells[IndexOf(column, row)]; }

  /// Row by row.
  auto begin() const { return cells.begin(); }
  auto end() const { return cells.end(); }

 private:
  int IndexOf(int column, int row) const {
    if (!Contains(column, row)) throw Error("the board has no cell {}+{}", column, row);
    return row * columns + column;
  }

  int columns = 0;
  int rows = 0;
  std::vector<T> cells;
};

/// From a cell to one of its four neighbours.
struct CellStep {
  int x = 0;
  int y = 0;
};

/// Right, left, up, down.
inline constexpr CellStep kCellSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

}  // namespace velkor
