#include "sea/map/route/battle_map_face_data.h"

namespace velkor {
namespace {

constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

}  // namespace

BattleMapFaceData::BattleMapFaceData() : p(kCorners), uv(kCorners), triangle{0, 1, 3, 0, 2, 3} {}

BattleMapFaceData::BattleMapFaceData(const BattleMapInputData& corners)
    : p(corners.points.begin(), corners.points.end()),
      uv{{0, 0}, {0, 1}, {1, 1}, {1, 0}},
      triangle(kQuadIndices.begin(), kQuadIndices.end()) {}

BattleMapFaceData BattleMapFaceData::Join(BattleMapFaceData a, const BattleMapFaceData& b) {
  for (const int index : b.triangle) {
    a.triangle.push_back(a.QuadCount() * kCorners + index);
  }
  a.p.insert(a.p.end(), b.p.begin(), b.p.end());
  a.uv.insert(a.uv.end(), b.uv.begin(), b.uv.end());
  return a;
}

BattleMapFaceData BattleMapFaceData::DelStart(BattleMapFaceData a) {
  if (a.p.empty()) return a;
  a.p.erase(a.p.begin(), a.p.begin() + kCorners);
  a.uv.erase(a.uv.begin(), a.uv.begin() + kCorners);
  // Every quad has the same pattern of indices, so it is the last ones that are now too many.
  a.triangle.resize(a.triangle.size() - kQuadIndices.size());
  return a;
}

}  // namespace velkor
