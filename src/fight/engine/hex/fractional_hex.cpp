/*
 * Draws a line of cells by taking evenly spaced points between two centres and rounding each to
 * its cell. Cube coordinates must sum to 0, and the nudge, the interpolation and the rounding all
 * keep to that.
 */
#include "fight/engine/hex/fractional_hex.h"

#include <algorithm>
#include <cmath>

namespace velkor {
namespace {

/// Moves a point off the cell edges, so that a line along one picks the same side all the way.
FractionalHex Nudged(Hex hex) {
  return {hex.q + 0.000001, hex.r + 0.000001, hex.s - 0.000002};
}

}  // namespace

std::vector<Hex> FractionalHex::HexLinedraw(Hex a, Hex b) {
  const int length = a.Distance(b);
  const FractionalHex from = Nudged(a);
  const FractionalHex to = Nudged(b);
  // When both ends are the same cell, the length is 0; the max avoids a division by zero and the
  // loop yields that one cell.
  const double step = 1.0 / std::max(length, 1);

  std::vector<Hex> line;
  for (int i = 0; i <= length; ++i) {
    line.push_back(from.HexLerp(to, step * i).HexRound());
  }
  return line;
}

FractionalHex::FractionalHex(double q, double r, double s) : q(q), r(r), s(s) {
  if (std::nearbyint(q + r + s) != 0) Hex::ThrowBadSum();
}

Hex FractionalHex::HexRound() const {
  const int qi = static_cast<int>(std::lrint(q));
  const int ri = static_cast<int>(std::lrint(r));
  const int si = static_cast<int>(std::lrint(s));
  const double dq = std::abs(qi - q);
  const double dr = std::abs(ri - r);
  const double ds = std::abs(si - s);

  // Rounded separately, the three may no longer sum to 0, so the one that moved furthest is
  // derived from the other two. (0.4, 0.4, -0.8) rounds to 0, 0, -1; q and r tie, r is replaced,
  // and the cell is (0, 1, -1).
  if (dq > dr && dq > ds) return {-ri - si, ri, si};
  if (dr > ds) return {qi, -qi - si, si};
  return {qi, ri, -qi - ri};
}

FractionalHex FractionalHex::HexLerp(const FractionalHex& b, double t) const {
  return {q * (1 - t) + b.q * t, r * (1 - t) + b.r * t, s * (1 - t) + b.s * t};
}

}  // namespace velkor
