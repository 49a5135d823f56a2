#pragma once

#include <vector>

#include "minigames/number/number.h"
#include "minigames/shared/cell_grid.h"

namespace velkor {

/// The sliding-number game: a swipe slides all numbers to one side, equal ones that meet merge
/// into their double, and a new one appears. It has no score and no end.
class NumberGame : public Component {
 public:
  static void Describe(TypeBuilder<NumberGame>& type);

  static constexpr int kSide = 4;

  /// A swipe. One that comes while a move is being shown is dropped.
  void OnBeginDrag(const PointerEventData& data);

  Ref<SceneObject> tilePrefab;  ///< With the children "imgNum" and "texNum".
  Ref<SceneObject> dragArea;
  Ref<Transform> game;  ///< The board.
  float width = 0;      ///< From one cell to the next.
  int startMin = 0;     ///< How many numbers it starts with: from this,
  int startMax = 0;     ///< up to but without this.

  CellGrid<Ref<Number>> allNum{kSide, kSide};  ///< Row 0 is at the bottom.

 private:
  void OnStart() override;
  Vector2 PlaceOf(const Number& cell) const;
  /// Shows every cell's number at its own place, and lists the free cells.
  void Settle();
  void RandomNum(int count);
  /// False if it stays where it is.
  bool Slide(Number& cell, CellStep step);
  Number& Destination(Number& cell, CellStep step) const;
  Routine Merge();

  std::vector<Ref<Number>> emptyNum;
  bool drag = false;  ///< A move is being shown.
};

}  // namespace velkor
