#pragma once

#include <functional>
#include <vector>

#include "sea/entities/grid/grid.h"

namespace velkor::AI {

/// The search graph: one node for each cell, and a greedy search over them.
class MazeMap {
 public:
  /// Its search state counts only while `search` is the number of the latest search, so a new
  /// search need not visit the nodes to reset them.
  struct MazeContent {
    Grid item;
    const MazeContent* Parent = nullptr;
    unsigned search = 0;
    bool IsOpen = false;
    bool IsClose = false;
  };

  /// A search gives up when more nodes than this are open.
  static constexpr size_t kMostNodes = 10001;

  MazeMap() = default;
  MazeMap(int line, int column) { Resize(line, column); }

  /// Makes all nodes anew.
  void Resize(int line, int column);
  int MaxLine() const { return maxLine; }
  int MaxColumn() const { return maxColumn; }
  bool Contains(MazePoint cell) const {
    return cell.x >= 0 && cell.x < maxLine && cell.y >= 0 && cell.y < maxColumn;
  }

  /// Both throw for a cell outside the map.
  MazeContent& GetMapContent(MazePoint cell);
  void SetMapContent(const Grid& item) { GetMapContent(item.point).item = item; }

  /// These visit every cell, x outer and y inner; `LoopWithRT` only until the first true answer.
  void Loop(const std::function<void(MazeContent&)>& action);
  void Loop(const std::function<void(int x, int y)>& action) const;
  bool LoopWithRT(const std::function<bool(MazeContent&)>& action);

  /// Always goes on from the open cell nearest to the goal, the latest opened among equals, so the
  /// way is not the shortest. Gives the goal's node, whose parents lead back to `begin` until the
  /// next search, or null. `begin` need not be walkable.
  const MazeContent* OnSearchAStar(MazePoint begin, MazePoint end, bool (*walkable)(const Grid&));

 private:
  struct Opened {
    /// The better one is the greater, as the heap wants it.
    bool operator<(const Opened& b) const { return G != b.G ? G > b.G : turn < b.turn; }

    float G;  ///< The squared distance to the goal, in cells.
    int turn;
    MazeContent* node;
  };

  void pushOpen(MazeContent& node, const MazeContent* parent, MazePoint goal);
  MazeContent& popOpen();
  static void pushClose(MazeContent& node) { node.IsClose = true; }

  int maxLine = 0;
  int maxColumn = 0;
  std::vector<MazeContent> map;
  std::vector<Opened> open;  ///< A heap.
  unsigned search = 0;
  int openedSoFar = 0;
};

}  // namespace velkor::AI
