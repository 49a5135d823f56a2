/*
 * Converts cells between cube coordinates and column-and-row forms by keeping one cube axis and
 * rebuilding the rest from the zero sum.
 */
#include "fight/engine/hex/grid_coords.h"

#include <fmt/format.h>

namespace velkor {
namespace {

Hex Axial(int q, int r) {
  return {q, r, -q - r};
}

// With an offset of 1 or -1 the numerator is even, so the division is exact for negative lines
// too: line -3 gives -2 with ODD and -1 with EVEN.
int Shift(int offset, int line) {
  return (line + offset * (line & 1)) / 2;
}

}  // namespace

OffsetCoord OffsetCoord::QoffsetFromCube(int offset, Hex h) {
  return {h.q, h.r + Shift(offset, h.q)};
}

Hex OffsetCoord::QoffsetToCube(int offset, OffsetCoord c) {
  return Axial(c.col, c.row - Shift(offset, c.col));
}

OffsetCoord OffsetCoord::RoffsetFromCube(int offset, Hex h) {
  return {h.q + Shift(offset, h.r), h.r};
}

Hex OffsetCoord::RoffsetToCube(int offset, OffsetCoord c) {
  return Axial(c.col - Shift(offset, c.row), c.row);
}

Hex DoubledCoord::QdoubledToCube() const {
  return Axial(col, (row - col) / 2);
}

Hex DoubledCoord::RdoubledToCube() const {
  return Axial((col - row) / 2, row);
}

Hex DoubledCoord::RdoubledToCube2() const {
  // The shift rounds down as in `RdoubledFromCube2`: q -3 and s 1 give col -1, which comes back as
  // s 1, where `/ 2` would give 0.
  const int s = col - (row >> 1);
  return {row, -row - s, s};
}

std::string DoubledCoord::ToString() const {
  return fmt::format("({},{})", col, row);
}

}  // namespace velkor
