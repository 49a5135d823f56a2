/*
 * Maps cells to points of the plane and points back to fractional cells. The matrices of
 * `orientation` do the turning, while `size` and `origin` scale and move the result.
 */
#include "fight/engine/hex/layout_hex.h"

#include <fmt/format.h>

#include <cmath>

namespace velkor {

std::string PointHex::ToString() const {
  return fmt::format("{:.15G} , {:.15G}", x, y);
}

// In the default layout the cell (1,0,-1) gives about (0.866, 1.5): the f2/f3 row comes first and
// takes the y size and origin with it.
PointHex LayoutHex::HexToPixel(Hex h) const {
  const OrientationHex& m = orientation;
  return {(m.f2 * h.q + m.f3 * h.r) * size.y + origin.y,
          (m.f0 * h.q + m.f1 * h.r) * size.x + origin.x};
}

PointHex LayoutHex::HexToPixel2(Hex h) const {
  return {0.75f * static_cast<float>(h.q), (h.s + 0.5 * h.q) * SQRT_3_2};
}

// Expects x and y unswapped: by default (1.5, 0.866) gives about q 1, r 0. The result is not
// rounded to a cell, and neither component of `size` may be 0.
FractionalHex LayoutHex::PixelToHex(PointHex p) const {
  const OrientationHex& m = orientation;
  const PointHex unit = {(p.x - origin.x) / size.x, (p.y - origin.y) / size.y};
  const double q = m.b0 * unit.x + m.b1 * unit.y;
  const double r = m.b2 * unit.x + m.b3 * unit.y;
  return {q, r, -q - r};
}

PointHex LayoutHex::HexCornerOffset(int corner) const {
  // The angle falls as the corner number rises: in the flat layout corner 0 is at 0 degrees and
  // corner 1 at -60.
  const double angle = 2 * std::numbers::pi * (orientation.start_angle - corner) / Hex::kSides;
  return {size.x * std::cos(angle), size.y * std::sin(angle)};
}

std::array<PointHex, Hex::kSides> LayoutHex::PolygonCorners(Hex h) const {
  const PointHex centre = HexToPixel(h);
  std::array<PointHex, Hex::kSides> corners;
  for (int corner = 0; corner < Hex::kSides; ++corner) {
    const PointHex offset = HexCornerOffset(corner);
    corners[corner] = {centre.x + offset.x, centre.y + offset.y};
  }
  return corners;
}

}  // namespace velkor
