/*
 * Stores one node for each cell in a flat vector and searches them greedily. `pushOpen` puts a
 * node on a heap with its distance to the goal, `popOpen` takes the nearest, and its unknown
 * neighbours are opened with it as their parent. The heap and the parents point into `map`, so
 * `Resize` ends the life of any result handed out before.
 */
#include "sea/entities/grid/maze_map.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/log.h"

namespace velkor::AI {

void MazeMap::Resize(int line, int column) {
  maxLine = line;
  maxColumn = column;
  map.clear();
  map.reserve(static_cast<size_t>(line) * column);
  // `Loop` runs over the sizes set above, not over `map`, and its order yields the index
  // `GetMapContent` computes: with 3 rows, cell (2, 1) is element 7.
  Loop([this](int x, int y) { map.emplace_back().item.point = {x, y}; });
}

MazeMap::MazeContent& MazeMap::GetMapContent(MazePoint cell) {
  if (!Contains(cell)) throw Error("cell ({}, {}) is outside the sea grid", cell.x, cell.y);
  return map[static_cast<size_t>(cell.x) * maxColumn + cell.y];
}

void MazeMap::Loop(const std::function<void(MazeContent&)>& action) {
  std::ranges::for_each(map, action);
}

void MazeMap::Loop(const std::function<void(int, int)>& action) const {
  for (int x = 0; x < maxLine; ++x) {
    for (int y = 0; y < maxColumn; ++y) {
      action(x, y);
    }
  }
}

bool MazeMap::LoopWithRT(const std::function<bool(MazeContent&)>& action) {
  return std::ranges::any_of(map, action);
}

const MazeMap::MazeContent* MazeMap::OnSearchAStar(MazePoint begin, MazePoint end,
                                                   bool (*walkable)(const Grid&)) {
  if (!Contains(begin) || !Contains(end)) return nullptr;
  // Spares a search of the whole sea, which could only fail.
  if (begin != end && !walkable(GetMapContent(end).item)) return nullptr;

  // Makes the marks of earlier searches stale at once.
  ++search;
  open.clear();
  openedSoFar = 0;
  pushOpen(GetMapContent(begin), nullptr, end);

  while (!open.empty()) {
    if (open.size() > kMostNodes) {
      Log::Error("sort overtime");
      return nullptr;
    }
    MazeContent& current = popOpen();
    if (current.item.point == end) return &current;

    for (const MazePoint step : kNeighbourSteps) {
      const MazePoint cell = current.item.point + step;
      if (!Contains(cell)) continue;
      MazeContent& node = GetMapContent(cell);
      // A known node is never opened again or given another parent, so each enters the heap at
      // most once in a search.
      const bool isKnown = node.search == search && (node.IsOpen || node.IsClose);
      if (!isKnown && walkable(node.item)) pushOpen(node, &current, end);
    }
    pushClose(current);
  }
  return nullptr;
}

void MazeMap::pushOpen(MazeContent& node, const MazeContent* parent, MazePoint goal) {
  node.search = search;
  node.Parent = parent;
  node.IsOpen = true;
  node.IsClose = false;

  const MazePoint cell = node.item.point;
  // The square orders cells as the distance would: 3 across and 4 down give 25. The way already
  // covered does not count.
  const Vector2 toGoal{static_cast<float>(cell.x - goal.x), static_cast<float>(cell.y - goal.y)};
  open.push_back({toGoal.SqrLength(), ++openedSoFar, &node});
  std::push_heap(open.begin(), open.end());
}

MazeMap::MazeContent& MazeMap::popOpen() {
  // Moves the best entry to the back, where it can be read and removed.
  std::pop_heap(open.begin(), open.end());
  MazeContent& best = *open.back().node;
  open.pop_back();
  best.IsOpen = false;
  return best;
}

}  // namespace velkor::AI
