/*
 * Creates trigger circles and keeps them by key, with radius and visibility set before Init is
 * called.
 */
#include "sea/map/registries/battle_map_trigger_area_mgr.h"

#include "platform/core/log.h"
#include "sea/map/battle_map_trigger_circle.h"

namespace velkor {

void BattleMapTriggerAreaMgr::CreatSeaTrigger(SceneObject& mode, const std::string& key,
                                              float radius, Vector3 position, bool hideInGame) {
  // Going through XY drops the z of the position, and circles have no sole id.
  auto& circle = Take<BattleMapTriggerCircle>(mode, key, "", Vector3(position.XY()));
  circle.raidu = radius;
  circle.hide = hideInGame;
  circle.Init();

  Ref<BattleMapTriggerCircle>& entry = allTargger[key];
  // Only a living circle blocks its key; the entry of a destroyed one is filled again.
  if (entry) throw Error("there is a trigger circle {} already", key);
  entry = circle;
}

Ref<BattleMapTriggerCircle> BattleMapTriggerAreaMgr::GetTriggerFromId(const std::string& id) const {
  if (id.empty()) return nullptr;
  const auto found = allTargger.find(id);
  if (found != allTargger.end()) return found->second;

  Log::Warning("not find region ID{}", id);
  return nullptr;
}

}  // namespace velkor
