#pragma once

#include <vector>

#include "fight/engine/hex/hex.h"

namespace velkor {

/// A point between the cell centres of a hex grid, in cube coordinates.
struct FractionalHex {
  /// The cells of the straight line from `a` to `b`, both included.
  static std::vector<Hex> HexLinedraw(Hex a, Hex b);

  /// Throws unless the sum of the three rounds to 0.
  FractionalHex(double q, double r, double s);

  bool operator==(const FractionalHex&) const = default;

  /// The cell that holds this point.
  Hex HexRound() const;
  FractionalHex HexLerp(const FractionalHex& b, double t) const;

  double q;
  double r;
  double s;
};

}  // namespace velkor
