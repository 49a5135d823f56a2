#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "fight/engine/hex/battle_grid.h"
#include "fight/engine/hex/heap.h"
#include "fight/engine/hex/object_pool.h"

namespace velkor {

/// A node of the path search.
struct HexCellPoint {
  /// Whether `a` is the more promising: the lower F, then the lower H.
  static bool Compare(HexCellPoint* const& a, HexCellPoint* const& b);

  void CaculateG() { G = Parent ? Parent->G + 1 : 0; }
  int F() const { return G + H; }

  Hex Coordinate;
  const HexCellPoint* Parent = nullptr;
  int G = 0;  ///< Steps from the start.
  int H = 0;  ///< Distance to the goal.
};

/// A* over the free cells of a grid. Keeps its nodes from one search to the next.
class PathFinder {
 public:
  PathFinder();

  /// The steps from `start` (left out) to `end`, first step first. Empty when there is no way,
  /// which includes an occupied `end`.
  std::vector<Hex> GetPath(const BattleGrid& grid, Hex start, Hex end);

 private:
  void Clear();
  const std::vector<Hex>& GetNeighbortPoint(const BattleGrid& grid, Hex cell);
  void Reach(Hex cell, const HexCellPoint* parent, Hex end);

  ObjectPool<HexCellPoint> hexcellPool;
  std::vector<std::unique_ptr<HexCellPoint>> nodesInUse;
  Heap<HexCellPoint*> openList;
  std::unordered_set<Hex, Vector2IntComparer, Vector2IntComparer> closeList;
  std::vector<Hex> neighborCells;
};

}  // namespace velkor
