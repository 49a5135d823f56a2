/*
 * Numbers the deployment sites, records who stands on which cell, and finds the cells open to a
 * walker. Occupy and Vacate write the ids that IsFree, and through it ReachableFrom, reads.
 */
#include "fight/engine/hex/battle_grid.h"

#include "platform/core/error.h"

namespace velkor {
namespace {

std::vector<Hex> ListSites() {
  std::vector<Hex> sites;
  // Columns 4 to -4 without 0, each with rows 3, 1, -1 and -3, give 8 x 4 = 32 sites.
  for (int col = BattleGrid::kMaxColumn - 1; col > -BattleGrid::kMaxColumn; --col) {
    if (col == 0) continue;
    for (int row = BattleGrid::kMaxRow; row >= -BattleGrid::kMaxRow; row -= 2) {
      sites.push_back(DoubledCoord{col, row}.RdoubledToCube2());
    }
  }
  return sites;
}

}  // namespace

const std::vector<Hex>& BattleGrid::Sites() {
  static const std::vector<Hex> sites = ListSites();
  return sites;
}

int BattleGrid::MirroredSite(int site) {
  const int row = site % kSitesPerColumn;
  // Site 5 has row index 1, so it maps to 32 - 4 - 4 + 1 = 25, and 25 maps back to 5.
  return kSiteCount - kSitesPerColumn - (site - row) + row;
}

void BattleGrid::Occupy(Hex cell, const std::string& roleId) {
  if (!Contains(cell)) throw Error("{} is not a cell of the battlefield", cell.ToString());
  occupants[IndexOf(cell)] = roleId;
}

void BattleGrid::Vacate(Hex cell, const std::string& roleId) {
  if (Contains(cell) && occupants[IndexOf(cell)] == roleId) occupants[IndexOf(cell)].clear();
}

BattleGrid::CellSet BattleGrid::ReachableFrom(Hex start) const {
  CellSet reached;
  // A cell is marked as reached before it is pushed, so it enters at most once; the extra place is
  // for `start`, which is not marked at first and may be occupied.
  std::array<Hex, kCellCount + 1> frontier = {start};
  for (size_t count = 1; count > 0;) {
    const Hex cell = frontier[--count];
    for (Hex direction : Hex::directions) {
      const Hex next = cell.Add(direction);
      if (!IsFree(next) || reached.Contains(next)) continue;
      reached.Add(next);
      frontier[count++] = next;
    }
  }
  return reached;
}

}  // namespace velkor
