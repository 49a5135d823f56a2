#pragma once

#include <array>
#include <vector>

#include "platform/core/vector.h"

namespace velkor {

/// The corners of one quad of a ribbon: right and left at its start, then left and right at its
/// end.
struct BattleMapInputData {
  BattleMapInputData() = default;
  BattleMapInputData(const std::array<Vector3, 4>& points, float height)
      : points(points), height(height) {}
  BattleMapInputData(Vector3 p1, Vector3 p2, Vector3 p3, Vector3 p4) : points{p1, p2, p3, p4} {}

  Vector3 p1() const { return points[0]; }
  Vector3 p2() const { return points[1]; }
  Vector3 p3() const { return points[2]; }
  Vector3 p4() const { return points[3]; }

  std::array<Vector3, 4> points;
  float height = 0;  ///< The ribbon's full width there, once a face has been made of it.
};

/// A chain of quads in the form that a mesh takes, four vertices each.
struct BattleMapFaceData {
  static constexpr int kCorners = 4;

  /// One quad without extent.
  BattleMapFaceData();
  /// One quad, with u from 0 to 1 along it and v from right to left.
  explicit BattleMapFaceData(const BattleMapInputData& corners);

  /// The quads of `a`, and then those of `b`.
  static BattleMapFaceData Join(BattleMapFaceData a, const BattleMapFaceData& b);
  /// Without its first quad.
  static BattleMapFaceData DelStart(BattleMapFaceData a);

  int QuadCount() const { return static_cast<int>(p.size()) / kCorners; }

  std::vector<Vector3> p;
  std::vector<Vector2> uv;
  std::vector<int> triangle;
};

}  // namespace velkor
