#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "fight/engine/hex/grid_coords.h"

namespace velkor {

/// The 11 x 7 cells of a battlefield and the id of the role that stands on each.
class BattleGrid {
 public:
  static constexpr int kMaxColumn = 5;
  static constexpr int kMaxRow = 3;
  static constexpr int kRowCount = 2 * kMaxRow + 1;
  static constexpr int kCellCount = (2 * kMaxColumn + 1) * kRowCount;

  /// Deployment sites are numbered column by column from the player's rear to the enemy's.
  static constexpr int kSiteCount = 32;
  static constexpr int kSitesPerColumn = 4;

  /// A set of the grid's cells.
  class CellSet {
   public:
    bool Contains(Hex hex) const { return BattleGrid::Contains(hex) && cells[IndexOf(hex)]; }
    void Add(Hex cell) { cells.set(IndexOf(cell)); }

   private:
    std::bitset<kCellCount> cells;
  };

  static bool Contains(Hex hex) {
    const DoubledCoord cell = DoubledCoord::RdoubledFromCube2(hex);
    return std::abs(cell.col) <= kMaxColumn && std::abs(cell.row) <= kMaxRow;
  }

  /// The cells of the deployment sites, in site order.
  static const std::vector<Hex>& Sites();

  /// The site in the same row on the other side of the centre line.
  static int MirroredSite(int site);

  /// False off the grid.
  bool IsFree(Hex hex) const { return Contains(hex) && occupants[IndexOf(hex)].empty(); }

  /// Throws off the grid.
  void Occupy(Hex cell, const std::string& roleId);

  /// Does nothing unless that role is the one standing there.
  void Vacate(Hex cell, const std::string& roleId);

  /// The free cells that can be walked to from `start`.
  CellSet ReachableFrom(Hex start) const;

 private:
  static int IndexOf(Hex hex) {
    const DoubledCoord cell = DoubledCoord::RdoubledFromCube2(hex);
    return (cell.col + kMaxColumn) * kRowCount + cell.row + kMaxRow;
  }

  std::array<std::string, kCellCount> occupants;
};

}  // namespace velkor
