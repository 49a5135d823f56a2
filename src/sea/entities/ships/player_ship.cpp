/*
 * Joins the player's ship to its mover, its steering, its contacts and the ships that follow it.
 * Steering through shipDrag is allowed only when no current carries the ship and no freeze holds
 * it; actoMove and allFreezeStage record these two conditions, and both SetSteerable and Freeze
 * must respect them. Contacts are handed to the touched model, whose answer decides whether they
 * count as an entry. Followers form a chain in which each sails after the one before it.
 */
#include "sea/entities/ships/player_ship.h"

#include "platform/core/type_builder.h"
#include "platform/physics/collider_2d.h"
#include "sea/entities/move/heading.h"
#include "sea/entities/move/ship_fllow_ai.h"
#include "sea/entities/move/ship_move.h"
#include "sea/entities/sea_content.h"
#include "sea/entities/ships/player_ship_info.h"
#include "sea/map/battle_map.h"
#include "sea/map/battle_map_camera_drag.h"
#include "sea/map/route/battle_map_player_ship_drag.h"
#include "sea/map/sea_space.h"

namespace velkor {
namespace {

constexpr float kBirthEffectSeconds = 4;
constexpr float kAppearAfter = 1.5f;
constexpr float kSightFactor = 10;
constexpr float kEdgeMarkerMargin = 0.025f;

}  // namespace

void PlayerShip::Describe(TypeBuilder<PlayerShip>& type) {
  type.Base<CollisionModel>()
      .Field<&PlayerShip::shipMove>("shipMove", Stored | Scripted)
      .Field<&PlayerShip::shipDrag>("shipDrag", Stored | Scripted)
      .Field<&PlayerShip::dragCircle>("dragCircle", Stored)
      .Field<&PlayerShip::noRateNode>("noRateNode", Stored)
      .Field<&PlayerShip::objIndicate>("objIndicate", Stored | Scripted)
      .Field<&PlayerShip::objTop>("objTop", Stored)
      .Field<&PlayerShip::objButtom>("objButtom", Stored)
      .Field<&PlayerShip::objRight>("objRight", Stored)
      .Field<&PlayerShip::objLeft>("objLeft", Stored)
      .Field<&PlayerShip::modeName>("modeName", Stored)
      .Field<&PlayerShip::speed>("speed", Stored | Scripted)
      .Field<&PlayerShip::viewSize>("viewSize", Stored | Scripted)
      .Field<&PlayerShip::mode>("mode", Scripted | ReadOnly)
      .Field<&PlayerShip::shipInfo>("shipInfo", Scripted | ReadOnly)
      .Field<&PlayerShip::actoMove>("actoMove", Scripted | ReadOnly)
      .Field<&PlayerShip::hidePlayerShip>("hidePlayerShip", Scripted | ReadOnly)
      .Method<&PlayerShip::Reset>("Reset", Scripted)
      .Method<&PlayerShip::ShowPlayerShip>("ShowPlayerShip", Named)
      .Method<&PlayerShip::ShowPlayerShipUI>("ShowPlayerShipUI", Named);
}

void PlayerShip::OnWake() {
  // Passes the stored speed on to shipMove, which keeps its own value.
  SetSpeed(speed);
  noRateNode->SetUp(kUp);
}

void PlayerShip::OnStart() {
  soleID = kSoleID;
  CollisionModel::OnStart();
  if (modeName != kNewPlayerModel) {
    Destroy(LoadUnder(SeaBundles::kSea, "chushengqipao", GetTransform()), kBirthEffectSeconds);
  }
  GetTransform().SetLocalEulerAngles(kLaunchAngles);

  // The ring and the model stay hidden for the first 1.5 seconds of the birth; the names in the
  // delayed calls are those that Describe gives to the two methods.
  dragCircle->SetActive(false);
  if (mode) mode->SetActive(false);
  CallLater("ShowPlayerShip", kAppearAfter);
  CallLater("ShowPlayerShipUI", kAppearAfter);
  // Reaching the end of the path is what normally hands the steering back after a current.
  shipMove->reachedEndxPoint.Subscribe(*this, &PlayerShip::StopMoveOnOceanCurrent);
}

void PlayerShip::OnFrame() {
  noRateNode->SetUp(kUp);
  Transform& ring = dragCircle->GetTransform();
  ring.SetUp(GetTransform().Up());
  // Taking over the ship's up direction may tilt the ring out of the plane, so only the turn about
  // z is kept.
  ring.SetEulerAngles({0, 0, ring.EulerAngles().z});
  UpdateIndicateTask();
  PlaceEdgeMarkers();
}

void PlayerShip::PlaceEdgeMarkers() {
  const Vector3 ship = WorldPosition();
  // The sea is centred on the origin, so its edges lie half its size away. The cast comes before
  // the halving: a width of 5 gives 2.5, and with the margin the marker stands at 2.525.
  const float side = static_cast<float>(BattleMap::instance->seaWith) / 2 + kEdgeMarkerMargin;
  const float top = static_cast<float>(BattleMap::instance->seaHeight) / 2 + kEdgeMarkerMargin;
  if (objTop) objTop->SetPosition({ship.x, top, 0});
  if (objButtom) objButtom->SetPosition({ship.x, -top, 0});
  if (objLeft) objLeft->SetPosition({-side, ship.y, 0});
  if (objRight) objRight->SetPosition({side, ship.y, 0});
}

void PlayerShip::ShowPlayerShip() {
  if (mode) mode->SetActive(true);
}

void PlayerShip::ShowPlayerShipUI() {
  dragCircle->SetActive(true);
}

Vector3 PlayerShip::GetPosition() const {
  return ToFogPlane(WorldPosition());
}

float PlayerShip::GetRadius() const {
  // A viewSize of 0.5 clears the fog within a radius of 5.
  return viewSize * kSightFactor;
}

// Sailing

void PlayerShip::SetShipPosition(Vector3 newPosition) {
  // Checked before anything is stored, so that a NaN or infinite value does not reach the
  // transform.
  RequireFinite(newPosition, "the player ship's position");
  position = newPosition;
  MoveToPosition();
  shipDrag->Stop();
  // The end of the current's path, which would give the steering back, is never reached now.
  if (actoMove) StopMoveOnOceanCurrent();
}

void PlayerShip::SetSpeed(float newSpeed) {
  speed = newSpeed;
  shipMove->speed = speed;
}

void PlayerShip::SetPlayerShipSpeedBouns(float acc) {
  shipMove->speedBouns = acc;
}

void PlayerShip::SetSpeedAcce(float acce) {
  // The field speed stays as it is, so repeated calls do not add up: with a speed of 2, an extra
  // of 1 gives 3 however often it is set. StopMoveOnOceanCurrent goes back to the plain speed.
  shipMove->speed = speed + acce;
}

void PlayerShip::Stop() {
  // On a current the ship is only paused and actoMove stays set, so the steering remains locked.
  if (actoMove) {
    Pause();
  } else {
    shipDrag->Stop();
  }
}

void PlayerShip::Pause() {
  shipDrag->Pause();
}

void PlayerShip::Resume() {
  shipMove->startMove = true;
}

void PlayerShip::Freeze(bool isFrozen, int lockFreeze) {
  // The lock is recorded first, because the release below depends on whether any freeze is still
  // in force afterwards.
  allFreezeStage.Set(isFrozen, lockFreeze);
  if (isFrozen) {
    Pause();
    shipDrag->SetEnabled(false);
  } else if (!allFreezeStage.IsFrozen()) {
    shipDrag->Resume();
    // A current that still carries the ship keeps the steering until it lets go.
    shipDrag->SetEnabled(!actoMove);
  }
}

void PlayerShip::MoveOnOceanCurrent() {
  // The player's own course is ended before the steering is switched off, so that it does not
  // compete with the current.
  shipDrag->Stop();
  BattleMap::instance->cameraDrag->smoothFollow = true;
  SetSteerable(false);
}

void PlayerShip::StopMoveOnOceanCurrent() {
  SetSteerable(true);
  // Drops whatever SetSpeedAcce added for the ride.
  shipMove->speed = speed;
}

void PlayerShip::StopActoMove() {
  // Unlike StopMoveOnOceanCurrent this leaves the mover's speed alone, and it does nothing when no
  // current carries the ship.
  if (actoMove) SetSteerable(true);
}

void PlayerShip::SetSteerable(bool isSteerable) {
  actoMove = !isSteerable;
  // If a current ends during a freeze, the steering stays off here and Freeze turns it on at
  // release, as actoMove is false by then. If the freeze ends first, Freeze leaves it off and this
  // call turns it on later.
  shipDrag->SetEnabled(isSteerable && !allFreezeStage.IsFrozen());
  dragCircle->SetActive(isSteerable);
}

// Contacts

void PlayerShip::Hide() {
  SetTouchable(false);
  shipDrag->Stop();
}

void PlayerShip::Reset() {
  SetTouchable(true);
}

void PlayerShip::SetTouchable(bool isTouchable) {
  // The flag is set even when there is no model or collider to switch, so OnContactEnter ignores
  // new contacts in that case too.
  hidePlayerShip = !isTouchable;
  const Ref<CircleCollider> shipBox = mode ? mode->GetComponent<CircleCollider>() : nullptr;
  if (shipBox) shipBox->SetEnabled(isTouchable);
}

void PlayerShip::OnContactEnter(Collider2D& other) {
  if (hidePlayerShip) return;
  const Ref<CollisionModel> touched = Of(other);
  if (touched && touched->ShipEnterTrigger(*this, other)) enterTrigger = true;
}

void PlayerShip::OnContactStay(Collider2D& other) {
  if (const Ref<CollisionModel> touched = Of(other)) touched->ShipStayTrigger(*this, other);
}

void PlayerShip::OnContactExit(Collider2D& other) {
  // Exits are passed on even while the ship is hidden, so that a touched model can finish what the
  // entry began, as Monster does with meetEnemy.
  if (const Ref<CollisionModel> touched = Of(other)) touched->ShipExitTrigger(*this, other);
}

// Followers

void PlayerShip::AddFllowShip(const std::string& model, Vector3 pos) {
  SceneObject& body = LoadShipBody();
  LoadUnder(SeaBundles::kSea, model, body.GetTransform());
  body.GetTransform().SetParent(GetTransform().Parent());
  // The world position is set after the change of parent, so that the change cannot shift it.
  body.GetTransform().SetPosition(pos);

  // Followers destroyed elsewhere have become null and must go first, since the last entry is
  // dereferenced below.
  std::erase(allShipFllow, nullptr);
  const Ref<ShipFllowAI> follower = body.AddComponent<ShipFllowAI>();
  // The first follower sails after the player and the third after the second, so the order of the
  // list is the order of the chain.
  follower->shipTarget = allShipFllow.empty() ? shipMove : allShipFllow.back()->shipMove;
  allShipFllow.push_back(follower);
}

// The name is ignored: the last follower goes, which leaves no other ship without its target.
void PlayerShip::RemoveFllowShip(const std::string&) {
  std::erase(allShipFllow, nullptr);
  if (allShipFllow.empty()) return;
  allShipFllow.back()->StopFllow();
  Destroy(allShipFllow.back()->Owner());
  allShipFllow.pop_back();
}

}  // namespace velkor
