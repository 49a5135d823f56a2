#pragma once

#include <array>
#include <vector>

#include "platform/core/vector.h"

namespace velkor {

/// The corners of one quad of a ribbon: right and left at its start, then left and right at its
/// end.
using BattleMapInputData = std::array<Vector3, 4>;

/// A chain of quads in the form that a mesh takes, four vertices each.
struct BattleMapFaceData {
  static constexpr int kCorners = 4;

  /// Appends a quad along which u runs from `u0` to `u1`; v runs from right to left.
  void Join(const BattleMapInputData& quad, float u0, float u1);
  /// Drops the first quad.
  void DelStart();

  int QuadCount() const { return static_cast<int>(p.size()) / kCorners; }

  std::vector<Vector3> p;
  std::vector<Vector2> uv;
  std::vector<int> triangle;
};

}  // namespace velkor
