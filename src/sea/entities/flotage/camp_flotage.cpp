/*
 * Puts camp objects into the sea and reports the player's ship to the scripts. The drifting boat
 * takes a place on its ocean current in `Init`, and tells its outer circle from its other
 * colliders when the ship enters. Cargo lists itself on start and then looks up through its
 * parents for its monster, whose alert ring it hides.
 */
#include "sea/entities/flotage/camp_flotage.h"

#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/physics/collider_2d.h"
#include "sea/entities/move/ship_move.h"
#include "sea/entities/ships/monster.h"
#include "sea/map/battle_map.h"
#include "sea/map/currents/ocean_current.h"
#include "sea/map/registries/battle_map_flotage_mgr.h"

namespace velkor {

void CampFlotage::Describe(TypeBuilder<CampFlotage>& builder) {
  builder.Base<Flotage>().Field<&CampFlotage::bigCircleCollider2D>("bigCircleCollider2D",
                                                                   Stored | Scripted);
}

void CampInformation::Describe(TypeBuilder<CampInformation>& builder) {
  builder.Base<CampFlotage>().Field<&CampInformation::speed>("speed", Stored);
}

void CampInformation::Init() {
  CampFlotage::Init();
  Owner().name = ID;
  moveOnPath = Owner().GetOrAddComponent<ShipMove>();
  moveOnPath->speed = speed;
  moveOnPath->loopType = ShipMove::LoopType::loop;

  const Ref<OceanCurrent> current = BattleMap::instance->GetOceanCurrent(soleID);
  // Without a path the boat stays where the base `Init` put it. The test also guards the index
  // below, as an empty path has no point to pick.
  if (!current || current->pathPoints.empty()) return;
  // The index relies on `Range` leaving out its upper bound: with 5 points it must give 0 to 4.
  const int first = Random::Range(0, static_cast<int>(current->pathPoints.size()));
  GetTransform().SetPosition(current->pathPoints[first]);
  // The same index goes to the mover, so the route begins at the point where the boat now is.
  moveOnPath->Move(current->pathPoints, first);
}

bool CampInformation::ShipEnterTrigger(PlayerShip& other, Collider2D& collider) {
  // The base reports first, so a touch of the main circle sends TouchFlotage and then a camp code.
  CampFlotage::ShipEnterTrigger(other, collider);
  const bool isBigCircle = bigCircleCollider2D.Get() == &collider;
  Report(isBigCircle ? SeaTriggerCode::EnterCamp : SeaTriggerCode::TouchCamp, type);
  return false;
}

void CampInformation::Freeze(bool isFrozen) {
  if (!moveOnPath) return;
  if (isFrozen) {
    moveOnPath->Halt();
  } else {
    moveOnPath->Resume();
  }
}

void MonsterCargo::Describe(TypeBuilder<MonsterCargo>& builder) {
  builder.Base<CampFlotage>().Field<&MonsterCargo::mon>("mon", Scripted | ReadOnly);
}

void MonsterCargo::OnStart() {
  SeaList<Flotage>& listed = BattleMap::instance->_mgrFlotage->allFlotage;
  // Taken out before it is added, so that an object already listed is not entered twice.
  listed.Remove(*this);
  listed.Add(*this);

  mon = GetComponentInParent<Monster>();
  if (!mon) return Log::Error("{} is not part of a monster", Owner().Path());
  const Ref<Transform> ring = mon->GetTransform().Find(SeaNpc::kAlertRingName);
  if (!ring) return Log::Error("{} has no alert ring", mon->Owner().Path());
  ring->Owner().SetActive(false);
}

void StrandedShip::Describe(TypeBuilder<StrandedShip>& builder) {
  builder.Base<MonsterCargo>();
}

bool StrandedShip::ShipEnterTrigger(PlayerShip&, Collider2D&) {
  // Any collider will do, and the base is not called, so no TouchFlotage goes out beside this.
  Report(SeaTriggerCode::EnterCamp, type);
  return false;
}

void MilitaryMateriel::Describe(TypeBuilder<MilitaryMateriel>& builder) {
  builder.Base<MonsterCargo>();
}

}  // namespace velkor
