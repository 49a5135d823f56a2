/*
 * Stores waypoint paths by id and counts their uses, so that random choices spread over the paths.
 * GetRandomPath also hands out through GetPath, which keeps the one count for both.
 */
#include "sea/map/registries/battle_map_sea_paths_mgr.h"

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "sea/map/sea_space.h"

namespace velkor {
namespace {

constexpr int kMostRandomUses = 10;

}  // namespace

void BattleMapSeaPathsMgr::CreatPath(const std::string& id, int pathType,
                                     const std::vector<Vector3>& point) {
  RequireFinite(point, "a point of the path " + id);
  if (!ways.try_emplace(id, SeaPathInfo{id, point, pathType}).second) Log::Warning("路径id重复");
}

const SeaPathInfo* BattleMapSeaPathsMgr::GetPath(const std::string& id) {
  // Indexing an unknown id would add an empty path under it.
  if (!ways.contains(id)) return nullptr;
  SeaPathInfo& way = ways[id];
  ++way.useCount;
  return &way;
}

const SeaPathInfo* BattleMapSeaPathsMgr::GetRandomPath(int pathType) {
  std::vector<const SeaPathInfo*> suitable;
  for (const auto& [id, way] : ways) {
    // One shared bit is enough: a `pathType` of 5 accepts types 1 and 4, but not 2.
    if (way.type & pathType) suitable.push_back(&way);
  }
  if (suitable.empty()) Log::Warning("no路径");

  // Tries the lowest count first. With counts 2, 2 and 3, the rounds for 0 and 1 find nothing, and
  // round 2 picks one of the first two, whose count becomes 3.
  for (int useCount = 0; useCount < kMostRandomUses; ++useCount) {
    const auto equals = GetPathByUseCount(suitable, useCount);
    if (equals.empty()) continue;
    return GetPath(equals[Random::Range(0, static_cast<int>(equals.size()))]->id);
  }
  return nullptr;
}

std::vector<const SeaPathInfo*> BattleMapSeaPathsMgr::GetPathByUseCount(
    std::vector<const SeaPathInfo*> paths, int useCount) {
  std::erase_if(paths, [useCount](const SeaPathInfo* way) { return way->useCount != useCount; });
  return paths;
}

}  // namespace velkor
