/*
 * Kills and freezes what is on the sea, either one entity by id or a whole list at once. The kills
 * here go through Kill, which reports whether the ship was still listed; the commands by id use
 * that answer to try monsters first, then off-line players, then traders. Freezing hands stage and
 * lockFreeze on to the entities, and FreezeAll runs the five group commands in turn. The lists
 * themselves are kept by the registries.
 */
#include "platform/core/backwards.h"
#include "platform/core/type_builder.h"
#include "sea/entities/flotage/camp_flotage.h"
#include "sea/entities/ships/monster.h"
#include "sea/entities/ships/off_line_player.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/entities/ships/trade_player.h"
#include "sea/map/battle_map.h"
#include "sea/map/battle_map_camera_drag.h"
#include "sea/map/currents/ocean_current.h"
#include "sea/map/currents/ocean_current_mgr.h"
#include "sea/map/registries/battle_map_flotage_mgr.h"
#include "sea/map/registries/battle_map_monster_mgr.h"
#include "sea/map/registries/battle_offline_player_mgr.h"

namespace velkor {
namespace {

/// The ship leaves the list first: the script hears of its death, and may ask for it again.
template <class Ship>
bool Kill(SeaList<Ship>& list, Ref<Ship> ship, bool beKilled) {
  // False for an empty ref and for a ship no longer listed, so a ship killed again during its own
  // death does not die twice.
  if (!ship || !list.Remove(ship)) return false;
  ship->Death(beKilled);
  return true;
}

template <class Ship>
void KillEach(SeaList<Ship>& list, bool beKilled) {
  // Works on its own vector, since each Kill shortens the list. If one death makes the script kill
  // another ship in the vector, Kill later finds that one unlisted and skips it.
  const std::vector<Ref<Ship>> doomed = list.All();
  for (const Ref<Ship> ship : Backwards{doomed}) {
    Kill(list, ship, beKilled);
  }
}

// An empty ref is ignored, so the commands by id can pass on a failed lookup without a test.
void Freeze(Ref<CollisionModel> entity, bool stage, int lockFreeze) {
  if (entity) entity->Freeze(stage, lockFreeze);
}

template <class Entity>
void FreezeEach(const SeaList<Entity>& list, bool stage, int lockFreeze) {
  for (const Ref<Entity> entity : list.All()) {
    Freeze(entity, stage, lockFreeze);
  }
}

}  // namespace

void BattleMap::DescribeKillAndFreeze(TypeBuilder<BattleMap>& type) {
  type.Method<&BattleMap::KillAllMonster>("KillAllMonster", Scripted)
      .Method<&BattleMap::KillDesigneeMonster>("KillDesigneeMonster", Scripted)
      .Method<&BattleMap::KillOfflinePlayer>("KillOfflinePlayer", Scripted)
      .Method<&BattleMap::KillTrader>("KillTrader", Scripted)
      .Method<&BattleMap::KillPlayer>("KillPlayer", Scripted)
      .Method<&BattleMap::KillAll>("KillAll", Scripted)
      .Method<&BattleMap::FreezeAll>("FreezeAll", Scripted)
      .Method<&BattleMap::FreezeAllMonster>("FreezeAllMonster", Scripted)
      .Method<&BattleMap::FreezePlayer>("FreezePlayer", Scripted)
      .Method<&BattleMap::FreezeAllPlayer>("FreezeAllPlayer", Scripted)
      .Method<&BattleMap::FreezeAllTrader>("FreezeAllTrader", Scripted)
      .Method<&BattleMap::FreezeAllFlotage>("FreezeAllFlotage", Scripted)
      .Method<&BattleMap::FreezeDesigneeNpc>("FreezeDesigneeNpc", Scripted,
                                             {"stage", "soleID", "lockFreeze", "type"})
      .Method<&BattleMap::FreezeDesigneeFlotage>("FreezeDesigneeFlotage", Scripted,
                                                 {"stage", "lockFreeze", "soleID"});
}

void BattleMap::KillAllMonster(bool beKilled) {
  KillEach(_mgrMonster->allMonster, beKilled);
  // The argument applies to the monsters only; off-line players are given true whatever it says.
  KillEach(_mgrOfflinePlayer->allOffLinePlayer, true);
}

void BattleMap::KillDesigneeMonster(const std::string& soleID, bool beKilled) {
  // The first list that holds the id wins, so a trader sharing an id with a monster would survive
  // this call. beKilled is not handed down the chain, and an id found nowhere does nothing.
  if (!Kill(_mgrMonster->allMonster, DesigneeMonster(soleID), beKilled)) KillOfflinePlayer(soleID);
}

void BattleMap::KillOfflinePlayer(const std::string& soleID) {
  if (!Kill(_mgrOfflinePlayer->allOffLinePlayer, DesigneeOffLinePlayer(soleID), true)) {
    KillTrader(soleID);
  }
}

void BattleMap::KillTrader(const std::string& soleID) {
  Kill(_mgrOfflinePlayer->allTradePlayer, _mgrOfflinePlayer->GetTradePlayerFromId(soleID), true);
}

void BattleMap::KillAll() {
  // Monsters get false here, while off-line players and traders get true. The player's ship and
  // the flotage are not touched.
  KillAllMonster(false);
  KillEach(_mgrOfflinePlayer->allTradePlayer, true);
}

void BattleMap::FreezeAll(bool stage, int lockFreeze) {
  FreezeAllMonster(stage, lockFreeze);
  FreezePlayer(stage, lockFreeze);
  FreezeAllPlayer(stage, lockFreeze);
  FreezeAllTrader(stage, lockFreeze);
  // Reaches the camp boats a second time, now with lockFreeze, after FreezeAllMonster has frozen
  // them without it.
  FreezeAllFlotage(stage, lockFreeze);
}

void BattleMap::FreezeAllMonster(bool stage, int lockFreeze) {
  FreezeEach(_mgrMonster->allMonster, stage, lockFreeze);
  // Camp boats are listed as flotage but freeze together with the monsters. Both the type and the
  // Kind have to match.
  for (const Ref<Flotage> flotage : _mgrFlotage->allFlotage.All()) {
    const Ref<CampInformation> boat = flotage.As<CampInformation>();
    if (boat && boat->Kind() == SeaFloat::CampInformation) boat->Freeze(stage);
  }
}

void BattleMap::FreezePlayer(bool stage, int lockFreeze) {
  // The ocean currents and the camera drag go along with the player's ship. The drag receives the
  // same stage value as the ship, not its opposite.
  playerShip->Freeze(stage, lockFreeze);
  FreezeEach(_mgrOceanCurrent->allOceanCurrent, stage, lockFreeze);
  cameraDrag->SetDragEnable(stage, lockFreeze);
}

void BattleMap::FreezeAllPlayer(bool stage, int lockFreeze) {
  FreezeEach(_mgrOfflinePlayer->allOffLinePlayer, stage, lockFreeze);
}

void BattleMap::FreezeAllTrader(bool stage, int lockFreeze) {
  FreezeEach(_mgrOfflinePlayer->allTradePlayer, stage, lockFreeze);
}

void BattleMap::FreezeAllFlotage(bool stage, int lockFreeze) {
  FreezeEach(_mgrFlotage->allFlotage, stage, lockFreeze);
}

void BattleMap::FreezeDesigneeNpc(bool stage, const std::string& soleID, int lockFreeze, int type) {
  Freeze(FindNpc(soleID, type), stage, lockFreeze);
}

// Here lockFreeze comes before soleID, while FreezeDesigneeNpc has it after; the argument names
// given to the scripts follow each order.
void BattleMap::FreezeDesigneeFlotage(bool stage, int lockFreeze, const std::string& soleID) {
  Freeze(DesigneeFloat(soleID), stage, lockFreeze);
}

}  // namespace velkor
