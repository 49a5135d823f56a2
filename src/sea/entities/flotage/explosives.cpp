/*
 * Makes floating explosives go off, the mine on contact and the keg when its fuse runs out in
 * `OnFrame`. Both report the ships they hit while they still exist, and only then have the map
 * delete them. Scripts may act within a report, so the later steps test the map again, and `death`
 * is checked before a blast so that a spent one does not go off twice.
 */
#include "sea/entities/flotage/explosives.h"

#include <algorithm>

#include "frame/boot/app_boot.h"
#include "frame/utils/sound_moudule.h"
#include "platform/core/type_builder.h"
#include "platform/physics/physics.h"
#include "platform/scene/time.h"
#include "sea/entities/sea_content.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/entities/ships/sea_npc.h"
#include "sea/entities/ships/ship_model.h"
#include "sea/map/battle_map.h"

namespace velkor {
namespace {

// The genre in a report of the player's own ship; other ships send their `NpcType` there.
constexpr int kPlayerGenre = 0;

/// Each ship whose model lies within the circle, once.
std::vector<Ref<CollisionModel>> ShipsWithin(Vector2 centre, float radius) {
  std::vector<Ref<CollisionModel>> ships;
  for (const Ref<Collider2D> collider : Physics::OverlapCircle(centre, radius)) {
    // A ship's colliders on objects without a `ShipModel` do not count, so a blast must reach the
    // model itself.
    if (!collider->GetComponent<ShipModel>()) continue;
    const Ref<CollisionModel> ship = CollisionModel::Of(*collider);
    // The overlap gives colliders, not ships: a ship with three of them on its model comes up
    // three times and is kept once.
    if (std::ranges::find(ships, ship) == ships.end()) ships.push_back(ship);
  }
  return ships;
}

}  // namespace

void SeaExplosive::Describe(TypeBuilder<SeaExplosive>& builder) {
  builder.Base<Flotage>()
      .Field<&SeaExplosive::effectPath>("effectPath", Stored)
      .Field<&SeaExplosive::effectName>("effectName", Stored);
}

void SeaExplosive::ReportBlast(const CollisionModel& ship) const {
  if (dynamic_cast<const PlayerShip*>(&ship)) {
    return ReportHit(SeaTriggerCode::ShipHit, ship, kPlayerGenre);
  }
  const auto* npc = dynamic_cast<const SeaNpc*>(&ship);
  // A TradePlayer is passed over in silence, as is a model that is neither the player's ship nor a
  // `SeaNpc`.
  if (npc && npc->Kind() != NpcType::TradePlayer) {
    ReportHit(SeaTriggerCode::ShipHit, ship, static_cast<int>(npc->Kind()));
  }
}

void SeaExplosive::Spend() {
  // By identity: a script may have deleted it in its report, and given its id to another.
  if (BattleMap::instance) BattleMap::instance->DelFloat(*this);
}

void SeaExplosive::ShowExplosion() const {
  if (BattleMap::instance) LoadAt(effectPath, effectName, nullptr, WorldPosition());
}

void SeaBomb::Describe(TypeBuilder<SeaBomb>& builder) {
  builder.Base<SeaExplosive>();
}

bool SeaBomb::ShipEnterTrigger(PlayerShip& other, Collider2D&) {
  if (death) return false;
  ReportBlast(other);
  Spend();
  return false;
}

void SeaBomb::SeaNpcEnterTrigger(SeaNpc& other, Collider2D&) {
  if (death) return;
  ReportBlast(other);
  Spend();
  ShowExplosion();
}

void SeaPowderKeg::Describe(TypeBuilder<SeaPowderKeg>& builder) {
  builder.Base<SeaExplosive>()
      .Field<&SeaPowderKeg::radius>("radius", Stored)
      .Field<&SeaPowderKeg::delayTime>("delayTime", Stored)
      .Field<&SeaPowderKeg::startUp>("startUp", Stored)
      .Field<&SeaPowderKeg::modle>("modle", Stored)
      .Field<&SeaPowderKeg::soundName>("soundName", Stored);
}

void SeaPowderKeg::OnStart() {
  SeaExplosive::OnStart();
  // This has to follow the base start, which looks up the main circle.
  if (circleCollider2D) radius = circleCollider2D->Radius();
  // Hidden before the fuse is dealt with, because `LightFuse` shows it again. The other way round,
  // a keg lit by its template would burn unseen.
  if (modle) modle->SetActive(false);
  if (startUp) LightFuse();
}

void SeaPowderKeg::ShipExitTrigger(PlayerShip&, Collider2D&) {
  // A second exit does not set the fuse back. The base is not called, so the scripts get no
  // LeaveFlotage.
  if (!startUp) LightFuse();
}

void SeaPowderKeg::LightFuse() {
  startUp = true;
  // Lit at 10 with a delay of 3, the keg goes off in the first frame after 13.
  bombTime = Time::Now() + delayTime;
  if (modle) modle->SetActive(true);
  if (AppBoot::instance && AppBoot::instance->sound) AppBoot::instance->sound->PlaySound(soundName);
}

void SeaPowderKeg::OnFrame() {
  SeaExplosive::OnFrame();
  if (startUp && !death && Time::Now() > bombTime) Explode();
}

void SeaPowderKeg::Explode() {
  for (const Ref<CollisionModel> ship : ShipsWithin(WorldPosition().XY(), radius)) {
    // The list was made before the first report, and a script may have removed this ship during an
    // earlier one.
    if (ship) ReportBlast(*ship);
  }
  Spend();
  ShowExplosion();
}

}  // namespace velkor
