#pragma once

#include <cstdint>
#include <vector>

#include "sea/entities/grid/maze_map.h"

namespace velkor::AI {

/// Where ships can sail: a grid centred on the origin, with a wall wherever an island lay when it
/// was built. It is empty until a sea has a size, and outlives the sea.
class GridManager {
 public:
  /// A sea 500 units square.
  static constexpr int64_t kMostCells = 2500 * 2500;

  static GridManager& GetInstance();

  /// `line` cells across and `col` down, all open. Throws, changing nothing, for a negative count
  /// or more than `kMostCells`.
  void SetLineCol(int line, int col, float width, float height);
  /// Looks for the islands as they lie now.
  void CreatMapGrid();
  /// The last step of that: gives the search graph the cells' values.
  void InitMap();

  int MaxLine() const { return mMap.MaxLine(); }
  int MaxColumn() const { return mMap.MaxColumn(); }
  /// Of a cell, in world units.
  float Width() const { return cellSize.x; }
  float Height() const { return cellSize.y; }

  /// The centre of a cell.
  Vector3 GetGridPosition(int x, int y) const;
  /// A position off the grid gives the nearest cell of its border.
  MazePoint PosToMazePoint(Vector3 pos) const;
  /// `GridAttributes` bits; a cell off the grid is a wall.
  int ValueAt(int x, int y) const;
  bool CanMove(int x, int y) const { return !(ValueAt(x, y) & GridAttributes::Wall); }

  /// The centre of a random cell without land, which may still be out of reach; `origin` when there
  /// is no such cell.
  Vector3 GetCanMovePos(Vector3 origin = {}) const;
  /// A random open cell in the nearer third of the way from `origin` to the corner that `dir`
  /// points at.
  MazePoint FindCanMovePosByDir(Vector3 origin, Vector3 dir) const;

  /// On success `path`, which should be empty, gets the cell centres from `start` to `end`.
  bool OnSearch(MazePoint start, MazePoint end, std::vector<Vector3>& path);

 private:
  size_t IndexOf(int x, int y) const { return static_cast<size_t>(x) * MaxColumn() + y; }
  void LookForLand(int x, int y);
  void WallIfEnclosed(int x, int y);

  Vector2 cellSize;
  std::vector<uint8_t> ways;        ///< The cells' values, x outer.
  std::vector<MazePoint> moveWays;  ///< The cells without land.
  MazeMap mMap;
};

}  // namespace velkor::AI
