/*
 * Describes the battle's own reports to the type builder, each as a `FightReport` plus its own
 * fields. A field left out here is unknown to the builder, so a new member needs a line in its
 * `Describe` as well as in the struct.
 */
#include "fight/engine/reports/battle_reports.h"

#include "platform/core/type_builder.h"

namespace velkor {

void FightReportFightOnBattlefield::Describe(TypeBuilder<FightReportFightOnBattlefield>& type) {
  using T = FightReportFightOnBattlefield;
  // The quoted name is given apart from the member, so renaming the member in C++ need not change
  // the name that the builder gets.
  type.Base<FightReport>()
      .Field<&T::battlefield>("battlefield", Stored | Scripted)
      .Field<&T::crewUID>("crewUID", Stored | Scripted)
      .Field<&T::roleType>("roleType", Stored | Scripted)
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::hp>("hp", Stored | Scripted)
      .Field<&T::mp>("mp", Stored | Scripted)
      .Field<&T::position>("position", Stored | Scripted);
}

void FightReportCannonOnBattlefield::Describe(TypeBuilder<FightReportCannonOnBattlefield>& type) {
  using T = FightReportCannonOnBattlefield;
  // A cannon is reported without side, health or position, and its uid field is `roleUid`, not the
  // `crewUID` used for fighters.
  type.Base<FightReport>()
      .Field<&T::roleUid>("roleUid", Stored | Scripted)
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::mp>("mp", Stored | Scripted);
}

void FightReportTeamReady::Describe(TypeBuilder<FightReportTeamReady>& type) {
  // No fields of its own: the report's type and what `FightReport` holds say it all.
  type.Base<FightReport>();
}

void FightReportGameStart::Describe(TypeBuilder<FightReportGameStart>& type) {
  type.Base<FightReport>();
}

void FightReportSummon::Describe(TypeBuilder<FightReportSummon>& type) {
  using T = FightReportSummon;
  // Unlike the report of a role on the battlefield, this one has no `crewUID` but names an
  // `npcAsset`.
  type.Base<FightReport>()
      .Field<&T::battlefield>("battlefield", Stored | Scripted)
      .Field<&T::roleType>("roleType", Stored | Scripted)
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::hp>("hp", Stored | Scripted)
      .Field<&T::mp>("mp", Stored | Scripted)
      .Field<&T::position>("position", Stored | Scripted)
      .Field<&T::npcAsset>("npcAsset", Stored | Scripted);
}

void FightReportGameOver::Describe(TypeBuilder<FightReportGameOver>& type) {
  using T = FightReportGameOver;
  // The winner is in the inherited `playerId`. The two lists are plain strings to the builder, so
  // their layout is up to writer and reader: two fighters make six items in `crewHps` but four in
  // `enemyHurt`.
  type.Base<FightReport>()
      .Field<&T::playerShipHp>("playerShipHp", Stored | Scripted)
      .Field<&T::crewHps>("crewHps", Stored | Scripted)
      .Field<&T::enemyHurt>("enemyHurt", Stored | Scripted);
}

}  // namespace velkor
