/*
 * Decides what each kind of floating object does when the player's ship touches it. Many let the
 * base report the main circle first and then add a step of their own, such as a pause, a second
 * report or their own removal. The two that capture the ship leave the report to the capture
 * routine, which sends it once the ship is at the centre.
 */
#include "sea/entities/flotage/simple_flotage.h"

#include "platform/core/type_builder.h"
#include "sea/entities/flotage/adsorption.h"
#include "sea/entities/ships/player_ship.h"
#include "sea/map/battle_map.h"
#include "sea/map/registries/battle_map_flotage_mgr.h"

namespace velkor {
namespace {

// In the area's own axes, so the random turn from the base start carries the site round with it.
constexpr Vector3 kFishingSite{0, -0.3f, 0};

}  // namespace

void DriftBottle::Describe(TypeBuilder<DriftBottle>& builder) {
  builder.Base<Flotage>();
}

bool DriftBottle::ShipEnterTrigger(PlayerShip& other, Collider2D& collider) {
  Flotage::ShipEnterTrigger(other, collider);
  // True counts this as a trigger that the ship is inside; the base would say false.
  return true;
}

void SeaWorksite::Describe(TypeBuilder<SeaWorksite>& builder) {
  builder.Base<Flotage>();
}

bool SeaWorksite::ShipEnterTrigger(PlayerShip& other, Collider2D& collider) {
  Flotage::ShipEnterTrigger(other, collider);
  // Comes after the base, so the scripts hear of a main circle contact before the ship is paused.
  other.Pause();
  return true;
}

void Shipwrecks::Describe(TypeBuilder<Shipwrecks>& builder) {
  builder.Base<SeaWorksite>();
}

void FishArea::Describe(TypeBuilder<FishArea>& builder) {
  builder.Base<SeaWorksite>();
}

void FishArea::OnStart() {
  SeaWorksite::OnStart();
  SceneObject::Create("site", GetTransform())->GetTransform().SetLocalPosition(kFishingSite);
}

void FruitArea::Describe(TypeBuilder<FruitArea>& builder) {
  builder.Base<SeaWorksite>()
      .Method<&FruitArea::Fish>("Fish", Named)
      .Method<&FruitArea::Forgo>("Forgo", Named)
      .Method<&FruitArea::FishCallBack>("FishCallBack", Named);
}

void AgaArea::Describe(TypeBuilder<AgaArea>& builder) {
  builder.Base<SeaWorksite>();
}

bool AgaArea::ShipEnterTrigger(PlayerShip& other, Collider2D& collider) {
  SeaWorksite::ShipEnterTrigger(other, collider);
  // On the main circle this is the second TouchFlotage, after the base's; on another collider it
  // is the only one.
  Report(SeaTriggerCode::TouchFlotage, type);
  return true;
}

void Drowner::Describe(TypeBuilder<Drowner>& builder) {
  builder.Base<Flotage>();
}

bool Drowner::ShipEnterTrigger(PlayerShip& other, Collider2D& collider) {
  Flotage::ShipEnterTrigger(other, collider);
  // Taken off the list by hand, since it destroys itself without going through the map. The map is
  // tested because scripts have just had a report.
  if (BattleMap::instance) BattleMap::instance->_mgrFlotage->allFlotage.Remove(*this);
  Destroy(Owner());
  return true;
}

void FalseFlotage::Describe(TypeBuilder<FalseFlotage>& builder) {
  builder.Base<Flotage>();
}

bool FalseFlotage::ShipEnterTrigger(PlayerShip& other, Collider2D& collider) {
  Flotage::ShipEnterTrigger(other, collider);
  // A further contact during the flight finds the same component and does not start it over. No
  // end is set here, so the flight makes for the ship's position when it starts.
  Owner().GetOrAddComponent<Adsorption>();
  return true;
}

void Poseidon::Describe(TypeBuilder<Poseidon>& builder) {
  builder.Base<Flotage>();
}

bool Poseidon::ShipEnterTrigger(PlayerShip&, Collider2D&) {
  // The base is left out, or the main circle would report twice.
  Report(SeaTriggerCode::TouchFlotage, type);
  return true;
}

void SeaTaskPoint::Describe(TypeBuilder<SeaTaskPoint>& builder) {
  builder.Base<Flotage>();
}

bool SeaTaskPoint::ShipEnterTrigger(PlayerShip& other, Collider2D& collider) {
  Flotage::ShipEnterTrigger(other, collider);
  // Sent for any collider and without a genre; on the main circle it follows the base's
  // TouchFlotage.
  Report(SeaTriggerCode::ReachTaskPoint);
  return true;
}

void Vortex::Describe(TypeBuilder<Vortex>& builder) {
  builder.Base<Flotage>();
}

bool Vortex::ShipEnterTrigger(PlayerShip& other, Collider2D& collider) {
  // Does nothing for a collider other than the main circle, though the answer is true all the
  // same.
  Capture(other, collider);
  return true;
}

void Tornado::Describe(TypeBuilder<Tornado>& builder) {
  builder.Base<Flotage>();
}

bool Tornado::ShipEnterTrigger(PlayerShip& other, Collider2D& collider) {
  Capture(other, collider);
  return false;
}

void SeachTreasure::Describe(TypeBuilder<SeachTreasure>& type) {
  type.Base<Component>();
}

}  // namespace velkor
