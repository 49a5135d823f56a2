#include "sea/map/route/battle_map_face_data.h"

namespace velkor {
namespace {

constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

}  // namespace

BattleMapFaceData BattleMapFaceData::ToFace(const BattleMapInputData& corners, float u0, float u1) {
  return {.p = {corners.begin(), corners.end()},
          .uv = {{u0, 0}, {u0, 1}, {u1, 1}, {u1, 0}},
          .triangle = {kQuadIndices.begin(), kQuadIndices.end()}};
}

void BattleMapFaceData::Join(const BattleMapFaceData& other) {
  for (const int index : other.triangle) {
    triangle.push_back(QuadCount() * kCorners + index);
  }
  p.insert(p.end(), other.p.begin(), other.p.end());
  uv.insert(uv.end(), other.uv.begin(), other.uv.end());
}

void BattleMapFaceData::DelStart() {
  if (p.empty()) return;
  p.erase(p.begin(), p.begin() + kCorners);
  uv.erase(uv.begin(), uv.begin() + kCorners);
  // Every quad has the same pattern of indices, so it is the last ones that are now too many.
  triangle.resize(triangle.size() - kQuadIndices.size());
}

}  // namespace velkor
