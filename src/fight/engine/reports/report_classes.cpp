/*
 * Finds the record class that a report's `type` text names, so that a list of mixed reports can be
 * read from JSON. `FightReport::Describe` registers `ChooseClass`, which searches the table that
 * `DicType` builds on its first call.
 */
#include "fight/engine/reports/report_classes.h"

#include "fight/engine/reports/battle_reports.h"
#include "fight/engine/reports/role_reports.h"
#include "fight/engine/reports/ship_reports.h"
#include "platform/core/json_records.h"

namespace velkor {
namespace {

template <FightReportAttribute... Reports>
std::map<std::string_view, const TypeInfo*> ByTypeName() {
  // `TypeOf` runs for each class here, which is why `FightReplayText::ToString` calls `DicType`
  // before it writes.
  return {{ReportTypeName(Reports::kType), &TypeOf<Reports>()}...};
}

}  // namespace

const std::map<std::string_view, const TypeInfo*>& ReportPocoJsonSerializerStrategy::DicType() {
  // A new record class must be added to this list, or its reports are read as plain `FightReport`.
  static const auto dicType =
      ByTypeName<FightReportFightOnBattlefield, FightReportCannonOnBattlefield,
                 FightReportTeamReady, FightReportGameStart, FightReportSummon, FightReportGameOver,
                 FightReportRoleMove, FightReportRoleJump, FightReportRoleDie,
                 FightReportRoleAttack, FightReportRoleHurt, FightReportRoleCastSkill,
                 FightReportRoleSkillDone, FightReportRoleState, FightReportRoleHpMp,
                 FightReportRoleAttributeChange, FightReportRoleAuraAdd, FightReportRoleAuraRemove,
                 FightReportBuffAdd, FightReportBuffRemove, FightReportShieldAdd,
                 FightReportShieldRemove, FightReportCannonInfo, FightReportCannonEvent,
                 FightReportCannonEventDone, FightReportShipEvent, FightReportShipEventAttack,
                 FightReportShipEventRescue, FightReportShipEventDone>();
  return dicType;
}

const TypeInfo* ReportPocoJsonSerializerStrategy::ChooseClass(std::string_view type) {
  const auto found = DicType().find(type);
  // "TeamRoles", for example, is a valid type name without an entry, so it gets the base
  // description.
  return found == DicType().end() ? &TypeOf<FightReport>() : found->second;
}

std::shared_ptr<FightReport> ReportPocoJsonSerializerStrategy::DeserializeObject(
    std::string_view json) {
  // Asking for the base pointer leaves the choice of class to `ChooseClass`.
  return FromJson<std::shared_ptr<FightReport>>(json, "fight report");
}

}  // namespace velkor
