/*
 * Turns bare ship bodies into monsters and finds them by id, sole id or distance. Launch adds the
 * component and sets the common fields, CreatMonster fills in the rest, and Enlist starts and
 * lists the ship.
 */
#include "sea/map/registries/battle_map_monster_mgr.h"

#include "sea/entities/ai/entity_manager.h"
#include "sea/entities/move/ship_move.h"
#include "sea/entities/ships/monster.h"

namespace velkor {

BattleMapMonsterMgr::BattleMapMonsterMgr(Ref<Transform> root) : SeaRegistry(root) {
  // The manager is one shared instance, so this also drops whatever was entered before this
  // registry was made. Construct the registry before any monster is created.
  EntityManager::Instance().Clear();
}

Ref<Monster> BattleMapMonsterMgr::CreatMonster(SceneObject& mode, const std::string& id,
                                               const std::string& soleID, int moveType,
                                               const std::vector<Vector3>& path, bool reverseMove,
                                               float speed, Vector3 position, int pathIndex) {
  Monster& monster = Launch<Monster>(mode, id, path, speed, position);
  monster.soleID = soleID;
  monster.moveType = moveType;
  monster.pathIndex = pathIndex;
  monster.reverseMove = reverseMove;
  monster.moveToPath = false;
  return Enlist(allMonster, monster);
}

Ref<Monster> BattleMapMonsterMgr::CreatCampMonster(SceneObject& mode, const std::string& id,
                                                   const std::string& soleID,
                                                   const std::vector<Vector3>& path, float speed) {
  const int moveType = static_cast<int>(ShipMove::LoopType::loop);
  // The position is zero and the path index 0, so the ship's starting place is not chosen here.
  return CreatMonster(mode, id, soleID, moveType, path, false, speed, {}, 0);
}

Ref<Monster> BattleMapMonsterMgr::GetMonsterFromSoleID(const std::string& id) const {
  return allMonster.WithSoleId(id);
}

Ref<Monster> BattleMapMonsterMgr::GetMonsterFromId(const std::string& id) const {
  // If two monsters share an id and the first is hidden, the second is returned.
  // GetMonsterFromSoleID makes no such distinction.
  return allMonster.Find([&](const Monster& monster) { return !monster.hide && monster.ID == id; });
}

std::vector<Ref<Monster>> BattleMapMonsterMgr::GetAllMonsterNearPos(Vector3 pos, float dis) const {
  return allMonster.Near(pos, dis);
}

void BattleMapMonsterMgr::Hide() {
  for (const Ref<Monster> monster : allMonster.All()) {
    monster->Hide();
  }
}

}  // namespace velkor
