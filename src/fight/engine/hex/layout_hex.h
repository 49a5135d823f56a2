#pragma once

#include <array>
#include <numbers>
#include <string>

#include "fight/engine/hex/fractional_hex.h"

namespace velkor {

/// A point of the plane that a hex grid is laid out on.
struct PointHex {
  bool operator==(const PointHex&) const = default;
  std::string ToString() const;

  double x = 0;
  double y = 0;
};

/// The matrices from cells to the plane (f) and back (b).
struct OrientationHex {
  bool operator==(const OrientationHex&) const = default;

  double f0, f1, f2, f3;
  double b0, b1, b2, b3;
  double start_angle;  ///< Of the first corner, in sixths of a turn.
};

/// Places hex cells on a plane.
struct LayoutHex {
  static constexpr double SQRT_3_2 = std::numbers::sqrt3 / 2;
  static constexpr OrientationHex pointy = {
      std::numbers::sqrt3, SQRT_3_2, 0, 1.5, std::numbers::sqrt3 / 3, -1.0 / 3, 0, 2.0 / 3, 90};
  static constexpr OrientationHex flat = {
      1.5, 0, SQRT_3_2, std::numbers::sqrt3, 2.0 / 3, 0, -1.0 / 3, std::numbers::sqrt3 / 3, 0};

  bool operator==(const LayoutHex&) const = default;

  /// The cell's centre with x and y swapped, which the fight scene's placement relies on.
  PointHex HexToPixel(Hex h) const;

  /// The cell's centre in a fixed layout of unit-wide cells, whatever this layout's fields say.
  PointHex HexToPixel2(Hex h) const;

  /// Does not undo the swap of `HexToPixel`.
  FractionalHex PixelToHex(PointHex p) const;

  PointHex HexCornerOffset(int corner) const;
  std::array<PointHex, Hex::kSides> PolygonCorners(Hex h) const;

  OrientationHex orientation = flat;
  PointHex size = {1, 1};
  PointHex origin;
};

}  // namespace velkor
