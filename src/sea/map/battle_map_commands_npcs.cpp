/*
 * Gives scripts the commands that put monsters, offline players and trade ships on the sea map and
 * order them about afterwards. Creation finds a path, loads a bare ship body, hangs a model under
 * it, hands body and path to a registry and ends in FitOut, which fills in the shared fields and
 * the info panel. Checks and path look-ups come before the body is loaded, so a refusal leaves
 * nothing on the map. Later orders find their ship by sole id and pass over one they can't find.
 */
#include "platform/core/error.h"
#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "sea/entities/flotage/flotage.h"
#include "sea/entities/sea_content.h"
#include "sea/entities/ships/monster.h"
#include "sea/entities/ships/npc_ship_info.h"
#include "sea/entities/ships/off_line_player.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/entities/ships/ship_model.h"
#include "sea/entities/ships/trade_player.h"
#include "sea/map/battle_map.h"
#include "sea/map/registries/battle_map_flotage_mgr.h"
#include "sea/map/registries/battle_map_monster_mgr.h"
#include "sea/map/registries/battle_map_sea_paths_mgr.h"
#include "sea/map/registries/battle_offline_player_mgr.h"
#include "sea/map/sea_space.h"

namespace velkor {
namespace {

/// What a pursuit can be after, besides the `NpcType`s of a monster and an offline player.
constexpr int kFlotageTarget = 3;
// AddTradePlayerr takes no attitude from the script, so this stands in for it.
constexpr int kTraderAttitude = -1;
constexpr int kAnyAttitude = -1;

}  // namespace

// The names in braces follow the C++ parameters one for one, so a change to such a signature has
// to be made in both places.
void BattleMap::DescribeNpcCommands(TypeBuilder<BattleMap>& type) {
  type.Method<&BattleMap::AddMonster>("AddMonster", Scripted,
                                      {"id", "sole", "pathID", "moveType", "reverseMove", "speed",
                                       "position", "attitude", "modeName", "pathIndex"})
      .Method<&BattleMap::AddDynamicMonster>(
          "AddDynamicMonster", Scripted,
          {"id", "sole", "pathID", "moveType", "speed", "attitude", "modeName"})
      .Method<&BattleMap::AddOffLinePlayer>(
          "AddOffLinePlayer", Scripted,
          {"id", "soleId", "speed", "modeName", "attitude", "pathId", "randomPos"})
      .Method<&BattleMap::AddTradePlayerr>("AddTradePlayerr", Scripted,
                                           {"id", "soleId", "speed", "modeName", "viceFleet"})
      .Method<&BattleMap::SetMonsterPath>(
          "SetMonsterPath", Scripted, {"soleID", "pathID", "moveToPath", "moveType", "pathIndex"})
      .Method<&BattleMap::SetNpcSpeed>("SetNpcSpeed", Scripted)
      .Method<&BattleMap::Resume>("Resume", Scripted)
      .Method<&BattleMap::SetAttitudeForNpcToPlayer>("SetAttitudeForNpcToPlayer", Scripted)
      .Method<&BattleMap::SetAttitudeForNpcToNpc>("SetAttitudeForNpcToNpc", Scripted,
                                                  {"soleID", "enemySoleID", "attitude"})
      .Method<&BattleMap::SetShipAlertValue>("SetShipAlertValue", Scripted,
                                             {"soleId", "id", "alertValue"})
      .Method<&BattleMap::SetNpcPursuTarget>(
          "SetNpcPursuTarget", Scripted, {"soleID", "npcType", "pursue", "targetID", "targetType"})
      .Method<&BattleMap::CreatFight>("CreatFight", Scripted)
      .Method<&BattleMap::SwSeaNpc>("SwSeaNpc", Scripted, {"stage", "soleID", "npcType"});
}

// Creating

Ref<Monster> BattleMap::AddMonster(const std::string& id, const std::string& sole,
                                   const std::string& pathID, int moveType, bool reverseMove,
                                   float speed, Vector3 position, int attitude,
                                   const std::string& modeName, int pathIndex) {
  // A sole id already held by a monster ends the call; the offline player and trade ship commands
  // make no such test.
  if (RefuseSecondMonster(sole)) return nullptr;
  // Named rather than a temporary, as path may point at it until CreatMonster returns.
  const SeaPathInfo noPath;
  // An empty pathID is allowed and gives a monster with no route, placed at position; an unknown
  // one logs a warning and creates nothing.
  const SeaPathInfo* path =
      pathID.empty() ? &noPath : WarnUnless(_mgrSeaPath->GetPath(pathID), pathID);
  if (!path) return nullptr;
  return CreatMonster(modeName, id, sole, path->path, moveType, reverseMove, speed, position,
                      attitude, pathIndex);
}

Ref<Monster> BattleMap::AddDynamicMonster(const std::string& id, const std::string& sole,
                                          const std::string& pathID, int moveType, float speed,
                                          int attitude, const std::string& modeName) {
  if (RefuseSecondMonster(sole)) return nullptr;
  // Here an empty pathID asks for a random path of the dynamicMonster type, where AddMonster would
  // go without one.
  const SeaPathInfo* path = WarnUnless(PickPath(pathID, SeaPathType::dynamicMonster), pathID);
  if (!path) return nullptr;
  // PointOf runs before CreatMonster is entered, so a path with no points throws while there is
  // still no ship.
  return CreatMonster(modeName, id, sole, path->path, moveType, false, speed, PointOf(*path, 0),
                      attitude, 0);
}

Ref<Monster> BattleMap::CreatMonster(const std::string& objName, const std::string& id,
                                     const std::string& sole, const std::vector<Vector3>& path,
                                     int moveType, bool reverseMove, float speed, Vector3 position,
                                     int attitude, int pathIndex) {
  RequireFiniteSpeed(speed, "a ship's speed");
  SceneObject& body = LoadShipBody();
  const Ref<SceneObject> model = CreatShipMode(body, objName);
  // CreatShipMode has already logged the failure and destroyed the body, so body must not be
  // touched again.
  if (!model) return nullptr;
  const Ref<Monster> monster = _mgrMonster->CreatMonster(body, id, sole, moveType, path,
                                                         reverseMove, speed, position, pathIndex);
  FitOut(*monster, sole, attitude, *model);
  return monster;
}

Ref<OffLinePlayer> BattleMap::AddOffLinePlayer(const std::string& id, const std::string& soleId,
                                               float speed, const std::string& modeName,
                                               int attitude, const std::string& pathId,
                                               bool randomPos) {
  const SeaPathInfo* path = PickPath(pathId, SeaPathType::offlinePlayer);
  if (!path) return nullptr;
  // One index serves both the position and the pathIndex, so the two agree: a draw of 3 places the
  // ship at path.path.at(3) with pathIndex 3.
  const int start = randomPos ? Random::Range(0, static_cast<int>(path->path.size())) : 0;
  return CreatOffLinePlayer(id, soleId, speed, modeName, attitude, path->path,
                            PointOf(*path, start), start);
}

Ref<OffLinePlayer> BattleMap::CreatOffLinePlayer(const std::string& id, const std::string& soleId,
                                                 float speed, const std::string& modeName,
                                                 int attitude, const std::vector<Vector3>& path,
                                                 Vector3 position, int pathIndex) {
  RequireFiniteSpeed(speed, "a ship's speed");
  SceneObject& body = LoadShipBody();
  const Ref<SceneObject> model = CreatShipMode(body, modeName);
  if (!model) return nullptr;
  const Ref<OffLinePlayer> ship =
      _mgrOfflinePlayer->CreateOffLinePlayer(body, id, path, speed, position);
  ship->pathIndex = pathIndex;
  FitOut(*ship, soleId, attitude, *model);
  return ship;
}

Ref<TradePlayer> BattleMap::AddTradePlayerr(const std::string& id, const std::string& soleId,
                                            float speed, const std::string& modeName,
                                            const std::vector<std::string>& viceFleet) {
  RequireFiniteSpeed(speed, "a ship's speed");
  const SeaPathInfo* path = _mgrSeaPath->GetRandomPath(SeaPathType::tradePlayerr);
  if (!path) return nullptr;
  // Read before LoadShipBody, since PointOf throws on an empty path and would otherwise leave a
  // bare body behind.
  const Vector3 first = PointOf(*path, 0);

  SceneObject& body = LoadShipBody();
  const Ref<SceneObject> model = CreatShipMode(body, modeName);
  if (!model) return nullptr;
  const Ref<TradePlayer> ship =
      _mgrOfflinePlayer->CreateTradePlayer(body, id, path->path, speed, first, viceFleet);
  FitOut(*ship, soleId, kTraderAttitude, *model);
  return ship;
}

Ref<SceneObject> BattleMap::CreatShipMode(SceneObject& ship, const std::string& modeName) {
  const Ref<SceneObject> model = LoadUnder(SeaBundles::kShipModels, modeName, ship.GetTransform());
  if (!model) {
    // An NPC's bare body is destroyed here, but a body that carries a PlayerShip stays, so a model
    // that fails to load does not cost the player the ship.
    if (!ship.GetComponent<PlayerShip>()) Destroy(ship);
    Log::Error("舰船模型为空");
    return nullptr;
  }
  model->GetOrAddComponent<ShipModel>();
  return model;
}

Ref<NpcShipInfo> BattleMap::CreatNpcShipInfo(SceneObject& ship, int) {
  // The panel hangs under rootUI, not under the ship, so SetData has to be told which ship it
  // belongs to.
  SceneObject& panel = LoadRequired(SeaBundles::kLabels, "NpcInformation", rootUI);
  const Ref<NpcShipInfo> info = panel.GetComponent<NpcShipInfo>();
  info->SetData(ship, kAnyAttitude);
  return info;
}

// The last step for each of the three kinds of ship. Offline players and trade ships get their
// sole id here, as their registry calls are not given it.
void BattleMap::FitOut(SeaNpc& ship, const std::string& soleID, int attitude, SceneObject& model) {
  ship.soleID = soleID;
  ship.attitude = attitude;
  ship.mode = model.GetTransform();
  ship.shipInfo = CreatNpcShipInfo(ship.Owner(), attitude);
}

// True means the caller has to stop. The test covers monsters only, so an offline player may hold
// the same id, and FindMonsterOrOffLinePlayer then returns the monster.
bool BattleMap::RefuseSecondMonster(const std::string& soleID) const {
  if (!DesigneeMonster(soleID)) return false;
  Log::Warning("{}存在", soleID);
  return true;
}

// Paths

const SeaPathInfo* BattleMap::PickPath(const std::string& pathID, int pathType) {
  // pathType matters just for the random draw; a path named by id is looked up without regard to
  // it.
  return pathID.empty() ? _mgrSeaPath->GetRandomPath(pathType) : _mgrSeaPath->GetPath(pathID);
}

// Hands path back unchanged, null included, so a look-up can be wrapped in place and the caller
// still has to test the result.
const SeaPathInfo* BattleMap::WarnUnless(const SeaPathInfo* path, const std::string& pathID) {
  if (!path) Log::Warning("{}不存在路径", pathID);
  return path;
}

Vector3 BattleMap::PointOf(const SeaPathInfo& path, int index) {
  if (path.path.empty()) throw Error("the path \"{}\" has no points", path.id);
  // at() throws std::out_of_range for an index outside the path, a negative one included.
  return path.path.at(index);
}

// Ordering about

Ref<SeaNpc> BattleMap::FindMonsterOrOffLinePlayer(const std::string& soleID) const {
  const Ref<SeaNpc> monster = DesigneeMonster(soleID);
  return monster ? monster : DesigneeOffLinePlayer(soleID);
}

void BattleMap::SetMonsterPath(const std::string& soleID, const std::string& pathID,
                               bool moveToPath, int moveType, int pathIndex) {
  const Ref<Monster> monster = DesigneeMonster(soleID);
  const SeaPathInfo* path = monster ? _mgrSeaPath->GetPath(pathID) : nullptr;
  if (path) monster->SetPath(path->path, moveToPath, moveType, pathIndex);
}

void BattleMap::SetNpcSpeed(const std::string& soleID, float speed) {
  RequireFiniteSpeed(speed, "a ship's speed");
  if (const Ref<SeaNpc> ship = FindMonsterOrOffLinePlayer(soleID)) ship->moveOnPath->speed = speed;
}

void BattleMap::Resume(const std::string& soleID) {
  // The player's id is tested first, so a monster or offline player under the same id can't be
  // resumed.
  if (soleID == PlayerShip::kSoleID) return playerShip->Resume();
  if (const Ref<SeaNpc> ship = FindMonsterOrOffLinePlayer(soleID)) ship->Resume();
}

void BattleMap::SetAttitudeForNpcToPlayer(const std::string& soleID, int attitude) {
  const Ref<Monster> monster = DesigneeMonster(soleID);
  if (monster) monster->SetAttitudeForNpcToPlayer(attitude);
}

void BattleMap::SetAttitudeForNpcToNpc(const std::string& soleID, const std::string& enemySoleID,
                                       int attitude) {
  const Ref<Monster> monster = DesigneeMonster(soleID);
  if (monster) monster->ChangeEnemyList(enemySoleID, attitude);
}

void BattleMap::SetShipAlertValue(const std::string& soleId, const std::string& id,
                                  float alertValue) {
  const Ref<Monster> monster = DesigneeMonster(soleId);
  if (!monster) return Log::Info("no monster{}", soleId);
  // The monster's own method takes the value first and the id second, the reverse of this command.
  monster->SetShipAlertValue(alertValue, id);
}

void BattleMap::SetNpcPursuTarget(const std::string& soleID, int npcType, bool pursue,
                                  const std::string& targetID, int targetType) {
  const Ref<SeaNpc> pursuer = FindNpc(soleID, npcType);
  if (!pursuer || pursuer->Kind() == NpcType::TradePlayer) return;

  // FindNpc answers for ship targets. The next two lines replace its answer for the player, where
  // the result no longer depends on targetID, and for a floating object, type 3.
  Ref<CollisionModel> target = FindNpc(targetID, targetType);
  if (targetType == kPlayerType) target = playerShip;
  if (targetType == kFlotageTarget) target = _mgrFlotage->GetFlotageFromId(targetID);
  // An unknown target reaches the pursuer as nullptr, so a pursuit can be called off with no valid
  // targetID.
  pursuer->SetNpcPursue(pursue, target ? &target->GetTransform() : nullptr);
}

void BattleMap::CreatFight(const std::string& soleID) {
  const Ref<Monster> monster = DesigneeMonster(soleID);
  if (monster) Trigger(SeaTriggerCode::Fight, monster->ID, monster->soleID, 0);
}

void BattleMap::SwSeaNpc(bool stage, const std::string& soleID, int npcType) {
  Ref<SeaNpc> ship;
  if (NpcType{npcType} == NpcType::Monster) ship = DesigneeMonster(soleID);
  // The usual look-up skips an offline player that is switched off.
  if (NpcType{npcType} == NpcType::OffLinePlayer) {
    ship = _mgrOfflinePlayer->allOffLinePlayer.WithSoleId(soleID);
  }
  // A type other than the two above leaves ship empty, and nothing is switched.
  if (ship) ship->SwCollisionModel(stage);
}

}  // namespace velkor
