#pragma once

#include "platform/core/vector.h"

namespace velkor::AI {

/// The bits of a cell's value. Only `Wall` decides anything.
struct GridAttributes {
  static constexpr int None = 0;
  static constexpr int Wall = 1;
  static constexpr int InFog = 2;
  static constexpr int InWarFog = 4;
};

/// A cell: x runs to the right, y down from the top row.
struct MazePoint {
  bool operator==(const MazePoint&) const = default;
  constexpr MazePoint operator+(MazePoint b) const { return {x + b.x, y + b.y}; }

  int x = 0;
  int y = 0;
};

/// The steps to a cell's neighbours. The search breaks its ties by this order.
inline constexpr MazePoint kNeighbourSteps[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1},
                                                {0, 1},   {1, -1}, {1, 0},  {1, 1}};

/// Something that lies on a cell.
class IMazeContentObject {
 public:
  virtual MazePoint Point() const = 0;

 protected:
  ~IMazeContentObject() = default;
};

/// A cell as the search sees it.
class Grid final : public IMazeContentObject {
 public:
  MazePoint Point() const override { return point; }
  /// True only for a wall with no open cell beside it: one at the shore has the fog bits too.
  bool IsWall() const { return V == GridAttributes::Wall; }

  MazePoint point;
  int V = GridAttributes::None;
};

/// A node for searches that weigh their steps, which the sea's does not.
struct Node {
  void MarkAsObstacle() { bObstacle = true; }
  /// -1, 0 or 1, by the estimated cost.
  int CompareTo(const Node& other) const {
    return (estimatedCost > other.estimatedCost) - (estimatedCost < other.estimatedCost);
  }

  float nodeTotalCost = 1;
  float estimatedCost = 0;
  bool bObstacle = false;
  const Node* parent = nullptr;
  Vector3 position;
};

}  // namespace velkor::AI
