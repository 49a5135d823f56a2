/*
 * Lets scripts control the player's ship, the task arrows and the sea camera. Ship and arrow
 * commands end in playerShip and camera commands in cameraDrag, while the map checks numbers and
 * turns ids into objects on the way. Camera flights share one path: CameraMoveToPlayerPos and
 * CameraMoveToMonster read a position and hand it to CameraMoveToPos, which ends a running follow
 * before it starts the move. CreatPlayerShip places its ship through the same calls, so creating a
 * ship can start a flight too.
 */
#include "platform/core/error.h"
#include "platform/core/type_builder.h"
#include "sea/entities/sea_content.h"
#include "sea/entities/ships/guide_ship.h"
#include "sea/entities/ships/monster.h"
#include "sea/entities/ships/off_line_player.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/entities/ships/player_ship_info.h"
#include "sea/map/battle_map.h"
#include "sea/map/battle_map_camera_drag.h"
#include "sea/map/sea_space.h"

namespace velkor {
namespace {

// Used for the flight that goes with a newly placed ship and for following an object passed in
// directly. Commands with a delay parameter use that instead.
constexpr float kCameraSeconds = 0.5f;
/// The camera keeps its own depth, whatever this is.
constexpr float kFlightDepth = -100;

}  // namespace

// The strings are the names scripts call, so renaming a C++ method must leave them as they are.
// CameraFollow is bound twice under one name, and Overload picks each signature because the bare
// member pointer would be ambiguous.
void BattleMap::DescribePlayerCommands(TypeBuilder<BattleMap>& type) {
  type.Method<&BattleMap::CreatPlayerShip>("CreatPlayerShip", Scripted,
                                           {"objMoudule", "objName", "position", "speed", "hide"})
      .Method<&BattleMap::SetPlayerShipPosition>("SetPlayerShipPosition", Scripted)
      .Method<&BattleMap::PlayerStopMove>("PlayerStopMove", Scripted)
      .Method<&BattleMap::SetPlayerShipSpeedBouns>("SetPlayerShipSpeedBouns", Scripted)
      .Method<&BattleMap::AddFllowShip>("AddFllowShip", Scripted)
      .Method<&BattleMap::RemoveFllowShip>("RemoveFllowShip", Scripted)
      .Method<&BattleMap::SetTaskIndicatePos>("SetTaskIndicatePos", Scripted)
      .Method<&BattleMap::HideTaskIndicate>("HideTaskIndicate", Scripted)
      .Method<&BattleMap::SetTaskIndicateTargetMonster>("SetTaskIndicateTargetMonster", Scripted,
                                                        {"type", "id", "soleId"})
      .Method<&BattleMap::SetTaskIndicateTargetOffLinePlayer>("SetTaskIndicateTargetOffLinePlayer",
                                                              Scripted, {"type", "id", "soleId"})
      .Method<&BattleMap::SetTaskIndicateTargetFloat>("SetTaskIndicateTargetFloat", Scripted,
                                                      {"type", "id", "soleId"})
      .Method<&BattleMap::CameraMoveToPos>("CameraMoveToPos", Scripted, {"x", "y", "delay", "del"})
      .Method<&BattleMap::CameraMoveToPlayerPos>("CameraMoveToPlayerPos", Scripted)
      .Method<&BattleMap::CameraMoveToMonster>("CameraMoveToMonster", Scripted)
      .Method<Overload<Ref<SceneObject>>(&BattleMap::CameraFollow)>("CameraFollow", Scripted)
      .Method<Overload<const std::string&, float>(&BattleMap::CameraFollow)>("CameraFollow",
                                                                             Scripted)
      .Method<&BattleMap::StopCameraFollow>("StopCameraFollow", Scripted)
      .Method<&BattleMap::CameraRecover>("CameraRecover", Scripted)
      .Method<&BattleMap::CameraZoomIn>("CameraZoomIn", Scripted)
      .Method<&BattleMap::CameraZoomOut>("CameraZoomOut", Scripted);
}

// The ship

void BattleMap::CreatPlayerShip(const std::string&, const std::string& objName, Vector3 position,
                                float speed, bool hide) {
  // Both checks come before any change, so a rejected number leaves the present ship as it was.
  RequireFinite(position, "the player ship's position");
  RequireFiniteSpeed(speed, "the player ship's speed");
  PlayerShip& ship = *playerShip;
  const Ref<SceneObject> model = CreatShipMode(ship.Owner(), objName);
  // Without a new model the ship keeps its old model, speed and place.
  if (!model) return;

  // The new model is stored before the old one is destroyed, so ship.mode does not refer to a
  // destroyed object in between.
  Destroy(std::exchange(ship.mode, model));
  // The panel is made once and reused by later calls. It is bound to the ship's own object and not
  // to the model, so swapping models does not cut it off.
  if (!ship.shipInfo) {
    SceneObject& panel = LoadRequired(SeaBundles::kLabels, "PlayerShipInfo", rootUI);
    ship.shipInfo = panel.GetComponent<PlayerShipInfo>();
    ship.shipInfo->SetData(ship.Owner());
  }
  ship.SetSpeed(speed);
  ship.hide = hide;
  ship.SetEnabled(true);
  // This sits on the model, which is replaced on each call, so every new model needs its own.
  model->AddComponent<GuideShip>();

  // A ship with kNewPlayerModel is placed without a camera flight; any other model starts one.
  SetPlayerShipPosition(position, objName != PlayerShip::kNewPlayerModel);
  cameraDrag->SetCamreaPos(position.XY());
  if (const Ref<Transform> spray = ship.GetTransform().Find("Spray")) {
    spray->Owner().SetActive(true);
  }
}

void BattleMap::SetPlayerShipPosition(Vector3 position, bool moveCam) {
  playerShip->SetShipPosition(position);
  // The flight reads its goal from the ship, so the ship has to be moved first or the camera would
  // fly to the old place.
  if (moveCam) CameraMoveToPlayerPos(kCameraSeconds, nullptr);
}

void BattleMap::PlayerStopMove() {
  playerShip->Stop();
}

void BattleMap::SetPlayerShipSpeedBouns(float acc) {
  RequireFiniteSpeed(acc, "the player ship's speed bonus");
  playerShip->SetPlayerShipSpeedBouns(acc);
}

void BattleMap::AddFllowShip(const std::string& modeName, const std::string& soleID) {
  // The follower starts where the off-line player with this soleID is now. If there is none, it
  // starts at the player's own position.
  const Ref<OffLinePlayer> joining = DesigneeOffLinePlayer(soleID);
  playerShip->AddFllowShip(modeName,
                           joining ? joining->WorldPosition() : playerShip->WorldPosition());
}

void BattleMap::RemoveFllowShip(const std::string& soleID) {
  playerShip->RemoveFllowShip(soleID);
}

// Task arrows

void BattleMap::SetTaskIndicatePos(int type, Vector2 pos) {
  // This arrow takes raw coordinates, so they are checked here; the three target commands below
  // only pass ids on to the ship.
  RequireFinite(Vector3(pos), "a task's position");
  playerShip->SetTaskIndicateToPos(type, pos);
}

void BattleMap::HideTaskIndicate(int type) {
  playerShip->HideTaskIndicate(type);
}

void BattleMap::SetTaskIndicateTargetMonster(int type, const std::string& id,
                                             const std::string& soleId) {
  playerShip->SetTaskIndicateToMonster(type, id, soleId);
}

void BattleMap::SetTaskIndicateTargetOffLinePlayer(int type, const std::string& id,
                                                   const std::string& soleId) {
  playerShip->SetTaskIndicateToOffLinePlayer(type, id, soleId);
}

void BattleMap::SetTaskIndicateTargetFloat(int type, const std::string& id,
                                           const std::string& soleId) {
  playerShip->SetTaskIndicateToFloat(type, id, soleId);
}

// The camera

void BattleMap::CameraMoveToPos(float x, float y, float delay, std::function<void()> del) {
  // For x 40 and y 25 the goal is {40, 25, -100}. It is checked before the follow ends, so a
  // rejected goal leaves a running follow alone.
  const Vector3 place{x, y, kFlightDepth};
  RequireFinite(place, "the camera's goal");
  // A follow left running could pull the camera away from the flight.
  StopCameraFollow();
  cameraDrag->MoveToPos(place, delay, std::move(del));
}

void BattleMap::CameraMoveToPlayerPos(float delay, std::function<void()> del) {
  // The position is read once, so the goal stays where the ship was at the call, even if it sails
  // on during the flight.
  const Vector3 ship = playerShip->WorldPosition();
  CameraMoveToPos(ship.x, ship.y, delay, std::move(del));
}

void BattleMap::CameraMoveToMonster(const std::string& id, float delay) {
  // The id is looked up as a sole id, the same way as for killing and freezing.
  const Ref<Monster> monster = DesigneeMonster(id);
  Log::Info("CameraMoveToMonster {}: {}", id, monster ? monster->Owner().name : "none");
  // A missing monster ends the command with only the log line, unlike CameraFollow by id, which
  // throws.
  if (!monster) return;
  const Vector3 place = monster->WorldPosition();
  CameraMoveToPos(place.x, place.y, delay, nullptr);
}

void BattleMap::CameraFollow(Ref<SceneObject> unit) {
  cameraDrag->CameraFollow(unit, kCameraSeconds);
}

// Searches the monsters only; to follow something else, a script passes the object itself to the
// overload above.
void BattleMap::CameraFollow(const std::string& id, float delay) {
  const Ref<Monster> monster = DesigneeMonster(id);
  if (!monster) throw Error("there is no monster \"{}\"", id);
  cameraDrag->CameraFollow(monster->Owner(), delay);
}

void BattleMap::StopCameraFollow() {
  cameraDrag->StopFollow();
}

void BattleMap::CameraRecover() {
  cameraDrag->Recover();
}

void BattleMap::CameraZoomIn(float speed) {
  cameraDrag->CameraZoomIn(speed);
}

void BattleMap::CameraZoomOut(float speed) {
  cameraDrag->CameraZoomOut(speed);
}

}  // namespace velkor
