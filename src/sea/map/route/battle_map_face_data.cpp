#include "sea/map/route/battle_map_face_data.h"

namespace velkor {
namespace {

constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

}  // namespace

void BattleMapFaceData::Join(const BattleMapInputData& quad, float u0, float u1) {
  for (const int index : kQuadIndices)
    triangle.push_back(QuadCount() * kCorners + index);
  p.insert(p.end(), quad.begin(), quad.end());
  uv.insert(uv.end(), {{u0, 0}, {u0, 1}, {u1, 1}, {u1, 0}});
}

void BattleMapFaceData::DelStart() {
  if (p.empty()) return;
  p.erase(p.begin(), p.begin() + kCorners);
  uv.erase(uv.begin(), uv.begin() + kCorners);
  // Every quad has the same pattern of indices, so it is the last ones that are now too many.
  triangle.resize(triangle.size() - kQuadIndices.size());
}

}  // namespace velkor
