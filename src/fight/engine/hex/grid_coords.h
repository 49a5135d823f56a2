#pragma once

#include <string>

#include "fight/engine/hex/hex.h"

namespace velkor {

/// A hex cell as column and row, every second column (Q) or row (R) shifted by half a cell.
struct OffsetCoord {
  /// The values of `offset`: which columns or rows are the shifted ones.
  static constexpr int EVEN = 1;
  static constexpr int ODD = -1;

  static OffsetCoord QoffsetFromCube(int offset, Hex h);
  static Hex QoffsetToCube(int offset, OffsetCoord c);
  static OffsetCoord RoffsetFromCube(int offset, Hex h);
  static Hex RoffsetToCube(int offset, OffsetCoord c);

  bool operator==(const OffsetCoord&) const = default;

  int col = 0;
  int row = 0;
};

/// A hex cell as column and row, one of which counts half cells.
struct DoubledCoord {
  static DoubledCoord QdoubledFromCube(Hex h) { return {h.q, 2 * h.r + h.q}; }
  static DoubledCoord RdoubledFromCube(Hex h) { return {2 * h.q + h.r, h.r}; }

  /// The battlefield's own form: column 0 is the centre line between the two sides.
  static DoubledCoord RdoubledFromCube2(Hex h) { return {h.s + (h.q >> 1), h.q}; }

  bool operator==(const DoubledCoord&) const = default;

  Hex QdoubledToCube() const;
  Hex RdoubledToCube() const;
  Hex RdoubledToCube2() const;
  std::string ToString() const;

  int col = 0;
  int row = 0;
};

}  // namespace velkor
