/*
 * Carries a contact from a ship to whoever listens on the touched object. The operations for the
 * player ships pass it to `TriggerEnter`, `TriggerStay` and `TriggerExit`, which raise the
 * matching event with the other object; a subclass can override at either level. `Report` and
 * `ReportHit` are a separate route to the map, and do nothing while there is no `BattleMap`.
 */
#include "sea/entities/collision_model.h"

#include "platform/core/type_builder.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/time.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/map/battle_map.h"
#include "sea/map/room/player_pvp_ship.h"

namespace velkor {
namespace {

constexpr float kRefreshSeconds = 0.5f;

}  // namespace

void CollisionModel::Describe(TypeBuilder<CollisionModel>& type) {
  type.Base<BaseGameEntity>()
      .Field<&CollisionModel::ID>("ID", Stored | Scripted)
      .Field<&CollisionModel::modelName>("modelName", Stored | Scripted)
      .Field<&CollisionModel::position>("position", Stored | Scripted)
      .Field<&CollisionModel::hide>("hide", Stored | Scripted)
      .Field<&CollisionModel::hitBoat>("hitBoat", Scripted | ReadOnly)
      .Field<&CollisionModel::death>("death", Scripted | ReadOnly)
      .Field<&CollisionModel::OnTriggerEnter>("OnTriggerEnter", Scripted)
      .Field<&CollisionModel::OnTriggerStay>("OnTriggerStay", Scripted)
      .Field<&CollisionModel::OnTriggerExit>("OnTriggerExit", Scripted);
}

std::string CollisionModel::GetOID() {
  return GetOID(NewGuid(), LocalDateTimeTicks());
}

std::string CollisionModel::GetOID(const Guid& guid, int64_t ticks) {
  // Unsigned, so that the product wraps; a negative result then shows as its 16 digits.
  uint64_t product = 1;
  for (const uint8_t byte : guid) {
    // Adding one keeps a zero byte from turning the whole product into 0.
    product *= uint64_t{byte} + 1;
  }
  // Bytes 1 and 2 with the rest zero give 2 * 3 = 6: less 1 tick that is "5", less 7 ticks it
  // wraps to "ffffffffffffffff".
  return fmt::format("{:x}", product - static_cast<uint64_t>(ticks));
}

Ref<CollisionModel> CollisionModel::Of(const Collider2D& collider) {
  return collider.GetComponentInParent<CollisionModel>(Search::All);
}

void CollisionModel::OnStart() {
  // An id that is already set, such as a stored one, is kept.
  if (soleID.empty()) soleID = GetOID();
  Owner().SetActive(!hide);
  curryTime = Time::Now();
}

void CollisionModel::OnFrame() {
  const float now = Time::Now();
  if (now - curryTime > kRefreshSeconds) curryTime = now;
}

void CollisionModel::SwCollisionModel(bool isOn) {
  // Recorded as well as applied, because `OnStart` applies `hide` and would otherwise undo a call
  // made before it.
  hide = !isOn;
  Owner().SetActive(isOn);
}

bool CollisionModel::TriggerEnter(CollisionModel& other) {
  hitBoat = true;
  // Read before the event is raised, so a listener that unsubscribes while it runs does not change
  // the answer.
  const bool isHeard = OnTriggerEnter.HasListeners();
  OnTriggerEnter(other.Owner());
  return isHeard;
}

void CollisionModel::TriggerStay(CollisionModel& other) {
  OnTriggerStay(other.Owner());
}

void CollisionModel::TriggerExit(CollisionModel& other) {
  OnTriggerExit(other.Owner());
  // Cleared last, so listeners to the end of a contact still see it as true.
  hitBoat = false;
}

bool CollisionModel::ShipEnterTrigger(PlayerPvpShip& other, Collider2D&) {
  return TriggerEnter(other);
}

bool CollisionModel::ShipEnterTrigger(PlayerShip& other, Collider2D&) {
  return TriggerEnter(other);
}

void CollisionModel::ShipStayTrigger(PlayerShip& other, Collider2D&) {
  TriggerStay(other);
}

void CollisionModel::ShipExitTrigger(PlayerShip& other, Collider2D&) {
  TriggerExit(other);
}

float CollisionModel::DistanceTo(const Component& other) const {
  return Distance(WorldPosition(), other.GetTransform().Position());
}

void CollisionModel::Report(SeaTriggerCode code, int genre) const {
  if (BattleMap::instance) BattleMap::instance->Trigger(code, ID, soleID, genre);
}

void CollisionModel::ReportHit(SeaTriggerCode code, const CollisionModel& other, int genre) const {
  if (BattleMap::instance) BattleMap::instance->Trigger(code, soleID, other.soleID, genre);
}

}  // namespace velkor
