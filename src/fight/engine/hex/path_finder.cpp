/*
 * Finds a shortest way over free cells with A*. `GetPath` takes the most promising node off the
 * open list, reaches its free neighbours and closes it, until a neighbour is the goal or no node
 * is left. Nodes belong to `nodesInUse`, while the open list and the parent links only point at
 * them, so they stay put until the next search returns them to the pool.
 */
#include "fight/engine/hex/path_finder.h"

#include <algorithm>

namespace velkor {
namespace {

std::vector<Hex> TracePath(const HexCellPoint* lastBeforeEnd, Hex end) {
  std::vector<Hex> path = {end};
  // Stops at the node without a parent, which is the start, so the start is left out. When the
  // goal is next to the start, the path is just the goal.
  for (const HexCellPoint* node = lastBeforeEnd; node->Parent; node = node->Parent) {
    path.push_back(node->Coordinate);
  }
  std::ranges::reverse(path);
  return path;
}

}  // namespace

// Of two nodes with F 4, one with G 3 and H 1 comes before one with G 1 and H 3, which favours the
// node nearer the goal.
bool HexCellPoint::Compare(HexCellPoint* const& a, HexCellPoint* const& b) {
  return a->F() == b->F() ? a->H < b->H : a->F() < b->F();
}

PathFinder::PathFinder()
    : hexcellPool([] { return std::make_unique<HexCellPoint>(); }),
      openList(&HexCellPoint::Compare, BattleGrid::kCellCount),
      closeList(BattleGrid::kCellCount, Vector2IntComparer::GetComperer()) {}

std::vector<Hex> PathFinder::GetPath(const BattleGrid& grid, Hex start, Hex end) {
  // Clearing here rather than at the end covers the early return below, which leaves nodes behind.
  // The start need not be free, and a start equal to the end gives an empty path.
  Clear();
  Reach(start, nullptr, end);
  while (openList.Count() > 0) {
    const HexCellPoint* node = openList.RemoveTop();
    for (Hex cell : GetNeighbortPoint(grid, node->Coordinate)) {
      if (cell == end) return TracePath(node, end);
      Reach(cell, node, end);
    }
    // A closed cell is never reopened. Each step costs 1 and H never overestimates, so a node
    // already has its smallest G when it leaves the open list.
    closeList.insert(node->Coordinate);
  }
  return {};
}

void PathFinder::Clear() {
  openList.Clear();
  closeList.clear();
  for (std::unique_ptr<HexCellPoint>& node : nodesInUse) {
    hexcellPool.RecircleObject(std::move(node));
  }
  nodesInUse.clear();
}

/// The free neighbours that the search has not closed. Valid until the next call.
const std::vector<Hex>& PathFinder::GetNeighbortPoint(const BattleGrid& grid, Hex cell) {
  neighborCells.clear();
  // The order of the directions is the order in which cells are opened, so it influences which of
  // several equally short paths wins.
  for (Hex direction : Hex::directions) {
    const Hex neighbor = cell.Add(direction);
    if (grid.IsFree(neighbor) && !closeList.contains(neighbor)) neighborCells.push_back(neighbor);
  }
  return neighborCells;
}

/// Opens the cell, or gives its open node the new parent if that is the shorter way.
void PathFinder::Reach(Hex cell, const HexCellPoint* parent, Hex end) {
  HexCellPoint reached = {.Coordinate = cell, .Parent = parent, .H = cell.Distance(end)};
  reached.CaculateG();

  for (size_t i = 0; i < openList.Count(); ++i) {
    HexCellPoint& open = *openList[i];
    if (open.Coordinate != cell) continue;
    // H depends on the cell alone, so a smaller G can only lower F and moving up is enough. On a
    // tie the earlier parent stays.
    if (reached.G < open.G) {
      open = reached;
      openList.MoveUp(i);
    }
    return;
  }

  HexCellPoint& node = *nodesInUse.emplace_back(hexcellPool.GetObject());
  // Overwrites the whole node, because the pool hands nodes out with the values of an earlier
  // search.
  node = reached;
  openList.Add(&node);
}

}  // namespace velkor
