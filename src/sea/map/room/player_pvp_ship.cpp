/*
 * Adds to the message-driven ship what a player's one needs: hiding, carried supplies with a
 * compass home, and route drawing for the own ship. `InitDrag` reads the id that `InitShip`
 * stores, so it has to come later. `Obey` takes the messages that mean something special to a
 * player and passes the rest to `PvpShip`, whose handling comes back here through the overrides of
 * `SetState`, `Stop` and `OnReLive`.
 */
#include "sea/map/room/player_pvp_ship.h"

#include "frame/load/load_tools.h"
#include "platform/core/type_builder.h"
#include "platform/scene/layers.h"
#include "sea/entities/sea_content.h"
#include "sea/map/battle_map.h"
#include "sea/map/battle_map_camera_drag.h"
#include "sea/map/room/battle_map_ship_pvp_drag.h"
#include "sea/map/room/battle_map_ship_pvp_move.h"
#include "sea/map/room/room_message.h"
#include "sea/map/route/battle_map_ship_drag_line.h"

namespace velkor {
namespace {

constexpr float kCameraFlightSeconds = 1;

}  // namespace

void PlayerPvpShip::Describe(TypeBuilder<PlayerPvpShip>& type) {
  type.Base<PvpShip>()
      .Field<&PlayerPvpShip::objDrag>("objDrag", Stored)
      .Field<&PlayerPvpShip::objTip>("objTip", Stored)
      .Field<&PlayerPvpShip::objCompass>("objCompass", Stored)
      .Field<&PlayerPvpShip::shipId>("pvpPlayerId", Scripted | ReadOnly)
      .Method<&PlayerPvpShip::SetFriendShip>("SetFriendShip", Scripted);
}

void PlayerPvpShip::OnWake() {
  objDrag->SetActive(false);
  objCompass->SetActive(false);
}

void PlayerPvpShip::OnFrame() {
  PvpShip::OnFrame();
  if (!objCompass->IsActive()) return;
  // With its up axis towards the camera, the compass stays flat on the sea.
  const Vector3 home = BattleMap::instance->GetPvpCamp(camp)->GetTransform().Position();
  objCompass->GetTransform().LookAt(home, -kForward);
}

void PlayerPvpShip::InitShip(const std::string& pid, int c, const std::string& shipAB,
                             float speed) {
  PvpShip::InitShip(pid, c, shipAB, speed);
  isRobot = pid.starts_with("robot");
}

void PlayerPvpShip::InitDrag(Ref<SceneObject> objDragBeacon) {
  SceneObject& ribbon =
      LoadRequired(SeaBundles::kMap, "customLine", BattleMap::instance->rootMonster);
  ribbon.name = shipId + "_customLine";

  pvpDrag = objDrag->AddComponent<BattleMapShipPvpDrag>();
  pvpDrag->touch = objDragBeacon;
  pvpDrag->playerId = shipId;
  pvpDrag->shipMove = shipMove;
  pvpDrag->customLine = ribbon.GetComponent<BattleMapShipDragLine>();
  // `OnWake` left this object inactive. It is switched on only now that the control has its
  // beacon, id, mover and ribbon.
  objDrag->SetActive(true);
  shipMove->isPlayer = true;
}

void PlayerPvpShip::SetFriendShip(bool v) {
  _isPlayerFriend = v;
  PvpShip::SetFriendShip(v);
}

void PlayerPvpShip::SetState(int newState) {
  Log::Info("## SetState {}： {}", ID, newState);
  PvpShip::SetState(newState);
  // A sunk ship loses its supply marker. The base call before this has already stopped it, and
  // through the override of `Stop` dropped any drawn route.
  if (newState == Sunk) DropSupplies();
}

void PlayerPvpShip::Stop() {
  // Null until `InitDrag` has run, and so for ships without the control.
  if (pvpDrag) pvpDrag->Clear();
  PvpShip::Stop();
}

void PlayerPvpShip::BringIntoView() const {
  BattleMap::instance->cameraDrag->MoveToPos(GetTransform().Position(), kCameraFlightSeconds);
}

void PlayerPvpShip::Obey(const RoomMessage& message) {
  const std::optional<PvpMsg> code = message.Code();
  if (code == PvpMsg::NoticeBattleBegin) {
    Stop();
  } else if (code == PvpMsg::Hide) {
    const std::optional<std::string> flag = message.Text();
    // The own ship and friends stay visible whatever the message says. For an enemy "1" hides and
    // any other text shows; without a text nothing changes.
    if (flag && !isPlayer && !_isPlayerFriend) SetHidden(flag == "1");
  } else if (code == PvpMsg::WithWuzi) {
    // 1 loads the supplies and any other number removes them. A value that cannot be read leaves
    // the marker as it is.
    if (const auto carried = message.Integer()) SetCarrying(carried == 1);
  } else {
    PvpShip::Obey(message);
  }
}

void PlayerPvpShip::OnReLive() {
  // Coming back ends the hiding too, without waiting for a `Hide` message that says so.
  SetHidden(false);
  if (isPlayer) BringIntoView();
}

void PlayerPvpShip::SetHidden(bool isHidden) {
  LoadTools::ChangeLayer(Owner(), isHidden ? kHiddenLayer : Layers::kDefault);
}

void PlayerPvpShip::SetCarrying(bool isCarrying) {
  // Clearing first keeps a repeated message from stacking a second marker on the ship.
  DropSupplies();
  if (isCarrying) LoadUnder(SeaBundles::kFloating, "PackageBox_ship", objTip->GetTransform());
  objCompass->SetActive(isCarrying && isPlayer);
}

void PlayerPvpShip::DropSupplies() {
  for (const Ref<Transform> marker : objTip->GetTransform().Children()) {
    marker->Owner().SetActive(false);
    Destroy(marker->Owner());
  }
}

}  // namespace velkor
