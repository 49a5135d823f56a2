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

  /// One quad, along which u runs from `u0` to `u1`; v runs from right to left.
  static BattleMapFaceData ToFace(const BattleMapInputData& corners, float u0 = 0, float u1 = 1);

  /// Appends the other's quads.
  void Join(const BattleMapFaceData& other);
  /// Drops the first quad.
  void DelStart();

  int QuadCount() const { return static_cast<int>(p.size()) / kCorners; }

  std::vector<Vector3> p;
  std::vector<Vector2> uv;
  std::vector<int> triangle;
};

}  // namespace velkor
