/*
 * Shows the player's deck: it mans the cannon stations, marks fires and leaks, and loads a new
 * sailor for each job. Stations are found by role id, so `AddRole` has to claim one before `Fire`
 * or the cannon events can reach it. A fire or leak is held under its index from `ShipEvent` until
 * `ShipEventDone`, and the calls for its attacks and its rescue look it up there.
 */
#include "fight/scene/ship/fight_sc_ship_deck.h"

#include "fight/scene/fight_3d.h"
#include "fight/scene/fight_bundles.h"
#include "fight/scene/ship/alerts/ui_fight_ship_event.h"
#include "fight/scene/ship/fight_sc_cannon_role.h"
#include "fight/scene/ship/sailors/fight_sailor_jobs.h"
#include "fight/scene/ship/ship_items.h"
#include "frame/load/load_tools.h"
#include "platform/core/type_builder.h"

namespace velkor {
namespace {

constexpr const char* kSailorModel = "NPC_30011";

// Where a sailor goes, in the deck's space: along x from its trouble, and from a station also
// towards the camera.
constexpr float kRepairOffset = 3;
constexpr float kFireOffset = 1.5f;
constexpr float kLeakOffset = 1;
constexpr float kWalkwayOffset = -2;
// Taken from the sailors' own `LEFT` point, so that this height follows theirs.
constexpr float kWalkwayHeight = FightSailorBase::LEFT.y;

}  // namespace

void FightSCShipDeck::Describe(TypeBuilder<FightSCShipDeck>& type) {
  type.Base<FightSCShip>()
      .Field<&FightSCShipDeck::shipModel>("shipModel", Stored)
      .Field<&FightSCShipDeck::listHitPosition>("listHitPosition", Stored)
      .Field<&FightSCShipDeck::listMissPosition>("listMissPosition", Stored)
      .Field<&FightSCShipDeck::listAccidentPosition>("listAccidentPosition", Stored)
      .Field<&FightSCShipDeck::listCannon>("listCannon", Stored);
}

Vector3 FightSCShipDeck::GetHitPosition(bool isHit) {
  return AnyOf(isHit ? listHitPosition : listMissPosition);
}

void FightSCShipDeck::Hurt(Vector3 position, bool isHit) {
  FightSCShip::Hurt(position, isHit);
  PlayAudioClip(isHit ? "SE_me_hurtdeck" : "SE_me_miss", 1);
}

Vector3 FightSCShipDeck::GetHurtPosition(DamageSourceType source) {
  // The index is dropped even if its trouble is over by now, which keeps the queue in step with
  // the numbers still to come. The number then rises from the ship's own position.
  if (source == DamageSourceType::ShipEvent && !listEventHurtIndex.empty()) {
    const Ref<SceneObject> trouble = EventObject(listEventHurtIndex.front());
    listEventHurtIndex.pop();
    if (trouble) return trouble->GetTransform().Position();
  }
  return FightSCShip::GetHurtPosition(source);
}

void FightSCShipDeck::LoadShip(const std::string& resources) {
  if (resources.empty()) return;
  const auto skin = LoadTools::LoadGameObject(FightBundle::kDeckSkins, resources, Owner());
  // The new skin is loaded first, so a failed load leaves the old one in place. The exchange
  // stores the new one and hands the old one over to be destroyed.
  if (skin) Destroy(std::exchange(shipModel, skin));
}

template <class Sailor>
Ref<Sailor> FightSCShipDeck::CallSailor() {
  const auto figure = LoadTools::LoadGameObject(FightBundle::kCrew, kSailorModel, Owner());
  // One figure serves all jobs; the component added here decides which job it does. Callers have
  // to check for none.
  return figure ? figure->AddComponent<Sailor>() : nullptr;
}

Ref<FightSCCannon> FightSCShipDeck::AddRole(const std::string& cannonId,
                                            const std::string& resource) {
  // An empty id finds the first free station in the order of the list. `cannonId` must not be
  // empty itself, or the station would still count as free and be given away again.
  const Ref<FightSCCannonRole> freeStation = GetCannon("");
  if (!freeStation) return nullptr;
  freeStation->teamId = teamId;
  freeStation->roleId = cannonId;
  freeStation->LoadNpc(resource);
  return freeStation;
}

Ref<FightSCCannonRole> FightSCShipDeck::GetCannon(const std::string& cannonId) const {
  for (const Ref<FightSCCannonRole> station : listCannon) {
    if (station && station->roleId == cannonId) return station;
  }
  return nullptr;
}

Vector3 FightSCShipDeck::Fire(const std::string& cannonId, float time, float attackCd) {
  const Ref<FightSCCannonRole> station = GetCannon(cannonId);
  if (!station) return GetTransform().Position();
  station->Fire(time, attackCd);
  // The shot starts from the station's effect object, which therefore has to be set on every
  // station that can fire.
  return station->objFireEffectPosition->GetTransform().Position();
}

void FightSCShipDeck::CannonEvent(const std::string& cannonId, velkor::CannonEvent eventType,
                                  float endTime) {
  const Ref<FightSCCannonRole> station = GetCannon(cannonId);
  if (!station) return;
  station->CannonEvent(eventType, endTime);

  // Stations and sailors are both children of the ship's object, so the local position serves as
  // the sailor's target. For a station at x 4 and z 1, the place is x 4 and z -1, and the repair
  // crew stands 3 further along, at x 7.
  const Vector3 origin = station->GetTransform().LocalPosition();
  const Vector3 place{origin.x, kWalkwayHeight, origin.z + kWalkwayOffset};
  // The event gives an end on the fight clock, but sailors want the seconds that are left. This is
  // zero or less if the end has already passed.
  const float time = endTime - Fight3D::Now();
  // Other events change only the station and call no sailor.
  if (eventType == CannonEvent::CannonBroken) {
    const auto crew = CallSailor<FightSailorCrew>();
    if (crew) crew->SetEvent(teamId, cannonId, eventType, place + kRight * kRepairOffset, time);
  } else if (eventType == CannonEvent::CannonBall) {
    const auto boy = CallSailor<FightSailorCannonBoy>();
    if (boy) boy->ReloadTo(teamId, cannonId, place, time);
  }
}

void FightSCShipDeck::CannonUpdateInfo(const std::string& cannonId, float lastFireTime,
                                       float fireCD) {
  if (const auto station = GetCannon(cannonId)) station->CannonInfo(lastFireTime, fireCD);
}

void FightSCShipDeck::ShipEvent(float /*time*/, int eventIndex, velkor::ShipEvent eventType,
                                int /*eventLevel*/) {
  // A fire is reported again whenever it grows.
  if (dicShipEvent.contains(eventIndex)) return;
  // The index is used on the list directly below, so one outside it has to stop here. With seven
  // points, 0 to 6 pass. A rejected index is not recorded, so a later rescue finds no trouble and
  // sends nobody.
  if (eventIndex < 0 || eventIndex >= std::ssize(listAccidentPosition)) {
    return Log::Error("{} has no accident point {}", Owner().Path(), eventIndex);
  }

  const Vector3 position = listAccidentPosition[eventIndex]->Position();
  const char* item = eventType == ShipEvent::Fire ? "DeckBroken01" : "ShipLeak";
  // The index is recorded even if the item fails to load, so repeated reports stay ignored until
  // `ShipEventDone`.
  dicShipEvent[eventIndex] = LoadFightItem(item, Owner(), position);
  const auto alert = FightAlert::Raise<UIFightShipEvent>("UIFightShipEvent", position);
  if (alert) alert->SetShipEvent(eventType, teamId, roleId, eventIndex);
}

void FightSCShipDeck::ShipEventAttack(float /*time*/, int eventIndex) {
  // Only noted here; the damage number that follows takes it in `GetHurtPosition`, oldest first.
  listEventHurtIndex.push(eventIndex);
}

void FightSCShipDeck::ShipEventRescue(int eventIndex, velkor::ShipEvent eventType,
                                      float /*endTime*/) {
  const Ref<SceneObject> trouble = EventObject(eventIndex);
  if (!trouble) return;
  const float offset = eventType == ShipEvent::Fire ? kFireOffset : kLeakOffset;
  // Local, because the sailor is a child of the same ship. For a trouble at x 2, the sailor goes
  // to 3.5 for a fire and to 3 for a leak.
  const Vector3 place = trouble->GetTransform().LocalPosition() + kRight * offset;
  const auto sailor = CallSailor<FightSailorShipEvent>();
  if (sailor) sailor->SetEvent(teamId, roleId, eventType, eventIndex, place);
}

void FightSCShipDeck::ShipEventDone(int eventIndex) {
  // The object is looked up in the map, so it has to be destroyed before the entry goes. Without
  // the erase, `ShipEvent` would ignore a new trouble at this index.
  Destroy(EventObject(eventIndex));
  dicShipEvent.erase(eventIndex);
}

Ref<SceneObject> FightSCShipDeck::EventObject(int eventIndex) const {
  // A plain subscript would add an empty entry for an unknown index, and `ShipEvent` would then
  // take that trouble for one already shown.
  const auto found = dicShipEvent.find(eventIndex);
  return found == dicShipEvent.end() ? nullptr : found->second;
}

}  // namespace velkor
