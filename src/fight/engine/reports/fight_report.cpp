/*
 * Gives each report kind its text name, describes the fields that every report shares, and moves
 * and orders report lists. The name ties the parts together: `MakeReport` writes it into `type`,
 * `Is` compares against it, and `ChooseClass` looks it up to find the record class.
 */
#include "fight/engine/reports/fight_report.h"

#include <algorithm>
#include <array>

#include "fight/engine/reports/report_classes.h"
#include "platform/core/type_builder.h"

namespace velkor {
namespace {

constexpr auto kReportTypeNames = std::to_array<std::string_view>({
    "FightOnBattlefield",  "RoleMove",      "RoleDie",         "RoleAttack", "RoleHurt",
    "RoleCastSkill",       "RoleState",     "RoleSkillDone",   "RoleJump",   "RoleHpMp",
    "RoleAttributeChange", "TeamRoles",     "TeamPoint",       "TeamReady",  "CannonOnBattlefield",
    "CannonInfo",          "CannonEvent",   "CannonEventDone", "ShipHurt",   "ShipEvent",
    "ShipEventAttack",     "ShipEventDone", "ShipEventRescue", "GameOver",   "GameStart",
    "EffectTrigger",       "RoleAuraAdd",   "RoleAuraRemove",  "BuffAdd",    "BuffRemove",
    "ShieldAdd",           "ShieldRemove",  "Summon",
});
// Checks only the count. The names must also stand in the enum's order, because `ReportTypeName`
// uses the enum value as the index.
static_assert(kReportTypeNames.size() == static_cast<size_t>(ReportType::Summon) + 1);

}  // namespace

std::string_view ReportTypeName(ReportType type) {
  // `at` throws std::out_of_range for a value past `Summon`.
  return kReportTypeNames.at(static_cast<size_t>(type));
}

void FightReport::Describe(TypeBuilder<FightReport>& type) {
  type.ChooseClass(&ReportPocoJsonSerializerStrategy::ChooseClass)
      .Field<&FightReport::id>("id", Stored | Scripted)
      .Field<&FightReport::type>("type", Stored | Scripted)
      .Field<&FightReport::playerId>("playerId", Stored | Scripted)
      .Field<&FightReport::time>("time", Stored | Scripted);
}

void MoveReports(FightReports& from, FightReports& to) {
  if (from.empty()) return;
  std::ranges::move(from, std::back_inserter(to));
  // The moved-from pointers are null by now, so they must not stay in the list.
  from.clear();
}

bool ReportSortHandler(const std::shared_ptr<FightReport>& x,
                       const std::shared_ptr<FightReport>& y) {
  return x->id < y->id;
}

void SortReports(FightReports& reports) {
  // Stable, so reports with equal ids keep their order. No entry may be null, as the handler
  // dereferences both.
  std::ranges::stable_sort(reports, ReportSortHandler);
}

}  // namespace velkor
