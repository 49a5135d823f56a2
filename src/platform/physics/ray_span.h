#pragma once

#include <algorithm>

namespace velkor {

/// The stretch of a ray that is left after clipping it to a box, one axis at a time.
struct RaySpan {
  /// False once nothing is left.
  bool Clip(double origin, double direction, double min, double max) {
    if (direction == 0) return origin >= min && origin <= max;
    const double toMin = (min - origin) / direction;
    const double toMax = (max - origin) / direction;
    if (toMin != toMin || toMax != toMax) return false;
    enter = std::max(enter, std::min(toMin, toMax));
    leave = std::min(leave, std::max(toMin, toMax));
    return enter <= leave;
  }

  double enter;
  double leave;
};

}  // namespace velkor
