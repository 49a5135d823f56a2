#pragma once

#include <map>

#include "sea/map/registries/sea_registry.h"

namespace velkor {

class BattleMapTriggerCircle;

/// The registry of trigger circles, by key.
class BattleMapTriggerAreaMgr : public SeaRegistry {
 public:
  using SeaRegistry::SeaRegistry;

  /// Throws for a key that is taken.
  void CreatSeaTrigger(SceneObject& mode, const std::string& key, float radius, Vector3 position,
                       bool hideInGame);
  /// Warns of an unknown key, unless it is empty.
  Ref<BattleMapTriggerCircle> GetTriggerFromId(const std::string& id) const;

  /// Circles have nothing to hide or to bring back.
  void Reset() {}
  void Hide() {}

  std::map<std::string, Ref<BattleMapTriggerCircle>> allTargger;
};

}  // namespace velkor
