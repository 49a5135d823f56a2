/*
 * Binds each side's ship to its battlefield and shows the reports about ships and their cannons.
 * `BindShip` registers the ship as it enters, and cannons are added to it afterwards, so its
 * report must come before theirs. Ship events then find the ship by role id, while cannon reports
 * reach it through the player's side or the battlefield.
 */
#include "fight/scene/fight_3d.h"
#include "fight/scene/fight_sc_battlefield.h"
#include "fight/scene/ship/fight_sc_cannon.h"
#include "fight/scene/ship/fight_sc_ship.h"

namespace velkor {

Ref<FightSCShip> Fight3D::ShipOfSide(const std::string& playerId) const {
  // Whoever isn't the own player counts as the enemy, at index 1. With a single battlefield that
  // index doesn't exist, and the enemy has no ship.
  const size_t side = playerId == OwerId() ? 0 : 1;
  const bool exists = side < listBattlefield.size() && listBattlefield[side];
  return exists ? listBattlefield[side]->ship : nullptr;
}

void Fight3D::BindShip(const FightReportFightOnBattlefield& report) {
  const Ref<FightSCBattlefield> field = GetFightSCBattlefield(report.battlefield);
  if (!field) return;

  const bool isOwn = report.playerId == OwerId();
  const FightShipData* data = GetShipData(report.playerId);
  // Only the other side's model is loaded here, and before `SetShip`, which hands out the field's
  // ship.
  if (!isOwn && data) field->LoadShip3D(data->Resources);
  const Ref<FightSCShip> ship = field->SetShip(report.playerId, report.roleId);
  if (!ship) return;
  ship->isPlayer = isOwn;
  ship->SetHpMax(report.hp);
  // A ship starts whole, and no report says so: until it is hurt, its hp is the one it came with.
  ship->SetHp(report.hp);
  // Overwrites an entry with the same id, whereas `CreateFighter` refuses one.
  dicSCObject[report.roleId] = ship;
}

void Fight3D::DoReport_CannonOnBattlefield(const FightReportCannonOnBattlefield& report) {
  const Ref<FightSCShip> ship = ShipOfSide(report.playerId);
  const FightSeamanData* crew = GetCrewDataByUID(report.playerId, report.roleUid);
  if (!ship || !crew) return;

  const Ref<FightSCCannon> cannon = ship->AddRole(report.roleId, crew->Resource);
  if (!cannon) return;
  cannon->isPlayer = report.playerId == OwerId();
  // Registered under the id that the cannon itself holds, so that reports about hurt, skills or
  // buffs find it like any other actor.
  dicSCObject[cannon->roleId] = cannon;
}

void Fight3D::DoReport_CannonEvent(const FightReportCannonEvent& report) {
  // This report names a battlefield and `CannonInfo` a player, hence the two ways to the ship.
  const Ref<FightSCBattlefield> field = GetFightSCBattlefield(report.battlefieldId);
  if (!field || !field->ship) return;
  field->ship->CannonEvent(report.roleId, report.eventType, report.endTime);
}

void Fight3D::DoReport_CannonInfo(const FightReportCannonInfo& report) {
  if (const Ref<FightSCShip> ship = ShipOfSide(report.playerId)) {
    ship->CannonUpdateInfo(report.roleId, report.lastFireTime, report.fireCD);
  }
}

void Fight3D::DoReport_ShipEvent(const FightReportShipEvent& report) {
  // Also empty when the id belongs to an actor of another class, so the ship's methods are called
  // on ships only.
  if (const auto ship = FindActor<FightSCShip>(report.roleId)) {
    ship->ShipEvent(report.time, report.eventIndex, report.eventType, report.eventLevel);
  }
}

void Fight3D::DoReport_ShipEventAttack(const FightReportShipEventAttack& report) {
  if (const auto ship = FindActor<FightSCShip>(report.roleId)) {
    ship->ShipEventAttack(report.time, report.eventIndex);
  }
}

void Fight3D::DoReport_ShipEventRescue(const FightReportShipEventRescue& report) {
  if (const auto ship = FindActor<FightSCShip>(report.roleId)) {
    ship->ShipEventRescue(report.index, report.eventType, report.rescueTime);
  }
}

void Fight3D::DoReport_ShipEventDone(const FightReportShipEventDone& report) {
  if (const auto ship = FindActor<FightSCShip>(report.roleId)) ship->ShipEventDone(report.index);
}

}  // namespace velkor
