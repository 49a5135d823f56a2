/*
 * Turns room messages into the actions of one ship. `Receive` gets the messages of the connection,
 * lets through those with this ship's id, and hands them to the virtual `Obey`, which moves,
 * revives, halts or speeds up the ship. Subclasses extend `Obey`, `SetState`, `Stop` and
 * `OnReLive`, so a call made here may run their version. Values that cannot be read leave the ship
 * as it was.
 */
#include "sea/map/room/pvp_ship.h"

#include "frame/load/load_tools.h"
#include "net/socket_helper.h"
#include "platform/core/type_builder.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/layers.h"
#include "sea/entities/move/heading.h"
#include "sea/entities/sea_content.h"
#include "sea/map/room/battle_map_ship_pvp_move.h"
#include "sea/map/room/room_message.h"

namespace velkor {
namespace {

constexpr Vector3 kOffTheBoard{3000, 3000, 3000};
constexpr float kSecondsDead = 5;

}  // namespace

void PvpShip::Describe(TypeBuilder<PvpShip>& type) {
  type.Base<CollisionModel>()
      .Field<&PvpShip::spriteCamp>("spriteCamp", Stored)
      .Field<&PvpShip::rootShip>("rootShip", Stored)
      .Field<&PvpShip::shipMove>("shipMove", Stored);
}

void PvpShip::OnStart() {
  CollisionModel::OnStart();
  GetTransform().SetLocalEulerAngles(kLaunchAngles);
  // The script may have made the connection only after the ship.
  Listen();
}

void PvpShip::InitShip(const std::string& pid, int c, const std::string& shipAB, float speed) {
  shipId = pid;
  camp = c;
  LoadUnder(SeaBundles::kShipModels, shipAB, rootShip);
  shipMove->SetSpeed(speed);
  Listen();
}

void PvpShip::Listen() {
  if (const Ref<SocketHelper> connection = SocketHelper::instance) {
    // Both `InitShip` and `OnStart` come through here. Unsubscribing first keeps the ship at one
    // subscription, so that no message is obeyed twice.
    connection->reciveEvent.Unsubscribe(*this);
    connection->reciveEvent.Subscribe(*this, &PvpShip::Receive);
  }
}

void PvpShip::SetBornPos(float x, float y) {
  GetTransform().SetLocalPosition({x, y, 0});
}

void PvpShip::SetFriendShip(bool v) {
  spriteCamp->sprite = LoadTools::LoadAtlasSprite("AtlasSea", v ? "New_HP_sea04" : "New_HP_sea03");
}

void PvpShip::SetState(int newState) {
  // The path has to go before the ship is moved away, or it would still have legs to sail from out
  // there.
  if (newState == Halted || newState == Sunk) Stop();
  if (newState == Sunk) GetTransform().SetPosition(kOffTheBoard);
  state = newState;
}

void PvpShip::Stop() {
  shipMove->PathClear();
}

Routine PvpShip::ImDady() {
  co_await Seconds(kSecondsDead);
  // This changes the state alone. The return from off the board comes with a `ReLive` message,
  // which carries the position.
  SetState(Sailing);
}

void PvpShip::Receive(const std::vector<std::string>& fields) {
  const RoomMessage message(fields);
  // Checked ahead of the id, so closing the room halts the ship whatever id the message has.
  if (message.Code() == PvpMsg::NoticeRoomClose) {
    shipMove->SetEnabled(false);
  } else if (message.IsFor(shipId)) {
    Obey(message);
  }
}

void PvpShip::Obey(const RoomMessage& message) {
  const std::optional<PvpMsg> code = message.Code();
  if (code == PvpMsg::UpdatePos) {
    if (const auto position = message.Position()) shipMove->MoveTo(Vector3(*position));
  } else if (code == PvpMsg::ReLive) {
    const std::optional<Vector2> position = message.Position();
    // Without a usable position the whole revival is skipped, `OnReLive` included.
    if (!position) return;
    SetBornPos(position->x, position->y);
    OnReLive();
  } else if (code == PvpMsg::PlayerState) {
    if (const auto newState = message.Integer()) SetState(*newState);
  } else if (code == PvpMsg::ChangeSpeed) {
    // A value of 250 becomes 2.5 units a second.
    if (const auto speed = message.Number()) shipMove->SetSpeed(*speed / kSpeedSteps);
  }
}

void PvpShip::OnReLive() {
  Owner().SetLayer(Layers::kDefault);
}

}  // namespace velkor
