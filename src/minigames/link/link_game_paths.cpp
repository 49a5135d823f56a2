/*
 * Finds a line of at most two bends between two tiles with the same id, through empty cells.
 * FindPath tries a straight line, then one corner, then two, so the fewest bends win; it leaves
 * the points in linePos and the kind in stepType. CheckGame runs it over the inner cells to find a
 * pair to hint at.
 */
#include <algorithm>

#include "minigames/link/link_game.h"

namespace velkor {

bool LinkGame::FindPath(const Tile& tile1, const Tile& tile2) {
  stepType = StepType::one;
  linePos.clear();
  if (&tile1 == &tile2 || tile1.idTex != tile2.idTex) return false;

  linePos.push_back(tile1.pos);
  if (CheckY(tile1, tile2) || CheckX(tile1, tile2)) {
    linePos.push_back(tile2.pos);
    return true;
  }
  stepType = StepType::two;
  if (CheckTwoStep(tile1, tile2)) return true;
  stepType = StepType::three;
  if (CheckThreeStep(tile1, tile2)) return true;
  linePos.clear();
  return false;
}

// The end cells are not tested, so neighbours pass at once, and CheckTwoStep has to test its
// corner's active flag itself.
bool LinkGame::CheckX(const Tile& a, const Tile& b) const {
  if (a.y != b.y) return false;
  for (int column = std::min(a.x, b.x) + 1; column < std::max(a.x, b.x); ++column) {
    if (allTile.At(column, a.y)->active) return false;
  }
  return true;
}

bool LinkGame::CheckY(const Tile& a, const Tile& b) const {
  if (a.x != b.x) return false;
  for (int row = std::min(a.y, b.y) + 1; row < std::max(a.y, b.y); ++row) {
    if (allTile.At(a.x, row)->active) return false;
  }
  return true;
}

bool LinkGame::CheckTwoStep(const Tile& a, const Tile& b) {
  if (a.x == b.x || a.y == b.y) return false;
  // For a at (2, 1) and b at (5, 4) the corners tried are (2, 4) and (5, 1).
  for (const auto& [inColumn, inRow] : {std::pair(&a, &b), std::pair(&b, &a)}) {
    const Tile& corner = *allTile.At(inColumn->x, inRow->y);
    if (corner.active || !CheckY(corner, *inColumn) || !CheckX(corner, *inRow)) continue;

    if (stepType == StepType::three) linePos.push_back(a.pos);
    linePos.insert(linePos.end(), {corner.pos, b.pos});
    return true;
  }
  return false;
}

bool LinkGame::CheckThreeStep(const Tile& a, const Tile& b) {
  // Each empty cell on a straight walk from a serves as the first corner, and CheckTwoStep
  // supplies the second.
  for (const CellStep step : kCellSteps) {
    for (int column = a.x + step.x, row = a.y + step.y; allTile.Contains(column, row);
         column += step.x, row += step.y) {
      const Tile& cell = *allTile.At(column, row);
      if (cell.active) break;
      if (CheckTwoStep(cell, b)) return true;
    }
  }
  return false;
}

// The lists are appended to, and are complete only on false, since a found pair ends the walk.
bool LinkGame::CheckGame(Tiles& emptyTile, Tiles& fullTile) {
  const Tiles inner = InnerTiles();
  for (const Ref<Tile> cell : inner) {
    (cell->active ? fullTile : emptyTile).push_back(cell);
    if (!cell->active) continue;

    const auto partner = std::ranges::find_if(
        inner, [&](Ref<Tile> other) { return other->active && FindPath(*cell, *other); });
    if (partner == inner.end()) continue;
    prompt1 = cell;
    prompt2 = *partner;
    return true;
  }
  return false;
}

}  // namespace velkor
