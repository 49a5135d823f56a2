#pragma once

#include <map>

#include "sea/map/registries/sea_registry.h"

namespace velkor {

/// The registry of effects, by an id of the script's. While an effect lives, another with its id is
/// logged and stays in the scene unregistered.
class BattleMapEffectMgr : public SeaRegistry {
 public:
  using SeaRegistry::SeaRegistry;

  void AddEffectAtPoint(SceneObject& mode, const std::string& appointID, Vector3 position);
  /// Leaves the effect where it is. An empty id gets a generated one.
  void AddEffectAtUnit(SceneObject& mode, const std::string& appointID);
  void DelEffect(const std::string& appointID);
  /// Throws for an unknown id; none for an effect that has ended.
  Ref<SceneObject> GetEffectFromId(const std::string& id) const;

  static std::string GetOID();

  std::map<std::string, Ref<SceneObject>> allEffect;

 private:
  bool Register(const std::string& id, SceneObject& effect);
};

}  // namespace velkor
