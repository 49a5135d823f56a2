#pragma once

#include <map>

#include "sea/map/registries/sea_list.h"
#include "sea/map/registries/sea_registry.h"

namespace velkor {

class Monster;

/// The registry of monster ships.
class BattleMapMonsterMgr : public SeaRegistry {
 public:
  /// Forgets the entities of any earlier sea.
  explicit BattleMapMonsterMgr(Ref<Transform> root);

  Ref<Monster> CreatMonster(SceneObject& mode, const std::string& id, const std::string& soleID,
                            int moveType, const std::vector<Vector3>& path, bool reverseMove,
                            float speed, Vector3 position, int pathIndex);
  /// One that loops along its path.
  Ref<Monster> CreatCampMonster(SceneObject& mode, const std::string& id, const std::string& soleID,
                                const std::vector<Vector3>& path, float speed);

  Ref<Monster> GetMonsterFromSoleID(const std::string& id) const;
  /// Skips hidden ones.
  Ref<Monster> GetMonsterFromId(const std::string& id) const;
  std::vector<Ref<Monster>> GetAllMonsterNearPos(Vector3 pos, float dis) const;

  /// Keeps a distance that is there already.
  void AddAlertDis(const std::string& soleID, float dis) { alertDis.emplace(soleID, dis); }
  void Hide();

  SeaList<Monster> allMonster;
  std::map<std::string, float> alertDis;
};

}  // namespace velkor
