/*
 * Sets up and runs a pvp room on the battle map. The calls build on each other: InitPvp empties
 * the room and stores the own id, the Add methods fill it, and PvpInitComplete tells friend from
 * foe and sends the join message. The room's state is three maps, for players, npcs and camp
 * bases, together with the own id, which decides which ship is treated as the player's.
 */
#include "net/socket_helper.h"
#include "platform/core/type_builder.h"
#include "platform/gesture/gestures.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "sea/entities/flotage/adsorption.h"
#include "sea/entities/sea_content.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/map/battle_map.h"
#include "sea/map/battle_map_camera_drag.h"
#include "sea/map/registries/battle_map_flotage_mgr.h"
#include "sea/map/room/npc_pvp_ship.h"
#include "sea/map/room/player_pvp_ship.h"
#include "sea/map/room/pvp_flotage.h"
#include "sea/map/sea_space.h"

namespace velkor {
namespace {

/// Loads the template that is named after the class, and lists its ship under `pid`.
template <class Ship>
Ship& AddShip(OrderedMap<std::string, Ref<Ship>>& ships, const std::string& pid, Transform& root,
              Vector2 position) {
  // Both checks run before the load, so a refused ship leaves no new object in the scene.
  RequireFinite(Vector3(position), "the ship's position");
  if (ships.contains(pid)) throw Error("the room already has a ship {}", pid);

  SceneObject& object = LoadRequired(SeaBundles::kMap, TypeOf<Ship>().name, root);
  Ship& ship = *object.GetComponent<Ship>();
  object.name = pid;
  ship.SetBornPos(position.x, position.y);
  ships[pid] = ship;
  return ship;
}

}  // namespace

void BattleMap::DescribeRoom(TypeBuilder<BattleMap>& type) {
  type.Method<&BattleMap::InitPvp>("InitPvp", Scripted)
      .Method<&BattleMap::AddPvpPlayer>("AddPvpPlayer", Scripted,
                                        {"pid", "camp", "shipAB", "x", "y", "name", "speed"})
      .Method<&BattleMap::AddPvpNpc>("AddPvpNpc", Scripted,
                                     {"pid", "camp", "shipAB", "x", "y", "name", "speed"})
      .Method<&BattleMap::RemovePvpNcp>("RemovePvpNcp", Scripted)
      .Method<&BattleMap::AddPvpCamp>("AddPvpCamp", Scripted,
                                      {"camp", "path", "name", "position", "angle"})
      .Method<&BattleMap::GetPvpCamp>("GetPvpCamp", Scripted)
      .Method<&BattleMap::PvpInitComplete>("PvpInitComplete", Scripted)
      .Method<&BattleMap::StartGame>("StartGame", Scripted)
      .Method<&BattleMap::DelPvpFloat>("DelPvpFloat", Scripted)
      .Method<&BattleMap::GetPvpTime>("GetPvpTime", Scripted);
}

void BattleMap::InitPvp(float delayTime, const std::string& playerId) {
  // The ordinary ship is only switched off, as the room uses ships of its own.
  playerShip->Owner().SetActive(false);
  isPvp = true;
  _pvpStartDelay = delayTime;
  _playerId = playerId;
  _pvpStartTime = Time::Real();
  // Entries of an earlier room have to go, since AddShip refuses an id that is already listed.
  _dicPvpPlayer.clear();
  _dicPvpNpc.clear();
  _dicCamp.clear();
}

Ref<PlayerPvpShip> BattleMap::FindPvpPlayer(const std::string& pid) const {
  const auto found = _dicPvpPlayer.find(pid);
  return found == _dicPvpPlayer.end() ? nullptr : found->second;
}

Ref<SceneObject> BattleMap::AddPvpPlayer(const std::string& pid, int camp,
                                         const std::string& shipAB, float x, float y,
                                         const std::string& /*name*/, int speed) {
  PlayerPvpShip& ship = AddShip(_dicPvpPlayer, pid, *rootMonster, {x, y});
  // Compares with the id stored by InitPvp, so that call must come first. Only the ship that
  // matches is given the drag beacon below.
  ship.isPlayer = pid == _playerId;
  ship.InitShip(pid, camp, shipAB, speed / PvpShip::kSpeedSteps);
  if (ship.isPlayer) ship.InitDrag(objDragBeacon);
  return ship.Owner();
}

Ref<SceneObject> BattleMap::AddPvpNpc(const std::string& pid, int camp, const std::string& shipAB,
                                      float x, float y, const std::string& /*name*/, int speed) {
  NpcPvpShip& ship = AddShip(_dicPvpNpc, pid, *rootMonster, {x, y});
  ship.InitShip(pid, camp, shipAB, speed / PvpShip::kSpeedSteps);
  // An npc added before the own ship cannot be sorted yet, and PvpInitComplete does it later. One
  // added afterwards gets its side at once.
  if (const Ref<PlayerPvpShip> own = FindPvpPlayer(_playerId)) {
    ship.SetFriendShip(camp == own->camp);
  }
  return ship.Owner();
}

void BattleMap::RemovePvpNcp(const std::string& pid) {
  const auto found = _dicPvpNpc.find(pid);
  if (found == _dicPvpNpc.end()) return;
  // The entry is erased even if its ref is empty, which frees the pid for a new npc.
  if (found->second) found->second->Die();
  _dicPvpNpc.erase(found);
}

void BattleMap::AddPvpCamp(int camp, const std::string& path, const std::string& name,
                           Vector3 position, float angle) {
  RequireFinite(position, "the camp's position");
  SceneObject& base = LoadRequired(path, name, rootIsland);
  base.GetTransform().SetPosition(position);
  base.GetTransform().SetEulerAngles({0, 0, angle});
  // A second call with the same camp number replaces the base that GetPvpCamp returns.
  _dicCamp[camp] = base;
}

Ref<SceneObject> BattleMap::GetPvpCamp(int camp) const {
  const auto found = _dicCamp.find(camp);
  // An unknown camp throws, whereas FindPvpPlayer returns an empty ref that its callers test.
  if (found == _dicCamp.end()) throw Error("the room has no camp {}", camp);
  return found->second;
}

void BattleMap::PvpInitComplete(const std::vector<std::string>& /*LsData*/) {
  const Ref<PlayerPvpShip> own = FindPvpPlayer(_playerId);
  // The own camp is the measure for every ship below, so without the own ship nothing is sorted
  // and no join message is sent.
  if (!own) throw Error("the room has no ship for the own id {}", _playerId);

  for (const auto& [pid, ship] : _dicPvpPlayer) {
    // The own ship is skipped, as the others are compared with it.
    if (ship && ship != own) ship->SetFriendShip(ship->camp == own->camp);
  }
  for (const auto& [pid, ship] : _dicPvpNpc) {
    if (ship) ship->SetFriendShip(ship->camp == own->camp);
  }
  own->spriteCamp->Owner().SetActive(false);

  // For an own id of 17 the text sent is 17|0|0.
  SocketHelper::SendMsg(PvpMsg::Joingame, _playerId + "|0|0");
  // The follow ends before the own ship is brought into view, so that it cannot pull the camera
  // away again.
  cameraDrag->StopFollow();
  own->BringIntoView();
}

void BattleMap::PvpStartControl() {
  Gestures::Get().AddCamera(*cameraSea);
}

void BattleMap::StartGame() {
  // Does nothing until InitPvp has set isPvp.
  if (isPvp) SocketHelper::SendMsg(PvpMsg::ClientReady, _playerId);
}

void BattleMap::DelPvpFloat(const std::string& playerId, const std::string& id) {
  const Ref<Flotage> pickup = _mgrFlotage->GetFlotageFromId(id);
  if (!pickup) return;
  // Once unlisted, the pickup is no longer reached by commands for the whole list, such as
  // FreezeAllFlotage, while its end plays out.
  _mgrFlotage->allFlotage.Remove(pickup);

  const Ref<PlayerPvpShip> taker = playerId.empty() ? nullptr : FindPvpPlayer(playerId);
  // With an empty playerId, or a player who has no ship in the room, the pickup dies where it is.
  if (!taker) return pickup->Death(true);

  // The effect is optional, and it is flagged before the pickup sets off towards the taker.
  if (const auto effect = pickup->GetComponent<PvpFlotageDestroyCreateEffect>()) {
    effect->canceled = true;
  }
  // The end is the taker's position at this moment; it is not updated if the ship moves on.
  pickup->Owner().AddComponent<Adsorption>()->SetEndPosition(taker->GetTransform().Position());
}

float BattleMap::GetPvpTime() const {
  // The clock starts at the delay and not at zero: with a delay of 12, a call 3.5 seconds after
  // InitPvp gives 15.5.
  return Time::Real() - _pvpStartTime + _pvpStartDelay;
}

}  // namespace velkor
