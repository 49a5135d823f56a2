#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/describe.h"

namespace velkor {

/// Each has the record class "FightReport" + its name, but for four that are never raised:
/// TeamRoles, TeamPoint, ShipHurt and EffectTrigger.
enum class ReportType {
  FightOnBattlefield,
  RoleMove,
  RoleDie,
  RoleAttack,
  RoleHurt,
  RoleCastSkill,
  RoleState,
  RoleSkillDone,
  RoleJump,
  RoleHpMp,
  RoleAttributeChange,
  TeamRoles,
  TeamPoint,
  TeamReady,
  CannonOnBattlefield,
  CannonInfo,
  CannonEvent,
  CannonEventDone,
  ShipHurt,
  ShipEvent,
  ShipEventAttack,
  ShipEventDone,
  ShipEventRescue,
  GameOver,
  GameStart,
  EffectTrigger,
  RoleAuraAdd,
  RoleAuraRemove,
  BuffAdd,
  BuffRemove,
  ShieldAdd,
  ShieldRemove,
  Summon,
};

/// The text that a report of that kind has as its `type`.
std::string_view ReportTypeName(ReportType type);

/// One event of a fight. Reports are all that the presentation, Lua and recordings know of it.
struct FightReport {
  static void Describe(TypeBuilder<FightReport>& type);

  virtual ~FightReport() = default;

  bool Is(ReportType kind) const { return type == ReportTypeName(kind); }

  int id = 0;  ///< Rises in the order of raising, which is the order of delivery.
  std::string type;
  std::string playerId;  ///< The team id of the side that it is about.
  float time = 0;        ///< Seconds on the fight clock.
};

/// Shared, because listeners and scripts keep reports for as long as they like.
using FightReports = std::vector<std::shared_ptr<FightReport>>;

/// Marks the record classes: the reports that stand for one `ReportType`, their `kType`.
template <class T>
concept FightReportAttribute =
    std::derived_from<T, FightReport> && std::same_as<decltype(T::kType), const ReportType>;

/// A report of record class T with the next id of `nextId`, which it advances.
template <FightReportAttribute T>
std::shared_ptr<T> MakeReport(int& nextId, const std::string& playerId, float time) {
  auto report = std::make_shared<T>();
  report->id = nextId++;
  report->type = ReportTypeName(T::kType);
  report->playerId = playerId;
  report->time = time;
  return report;
}

/// Empties `from` onto the end of `to`.
void MoveReports(FightReports& from, FightReports& to);

/// Whether `x` is delivered before `y`.
bool ReportSortHandler(const std::shared_ptr<FightReport>& x,
                       const std::shared_ptr<FightReport>& y);

/// Puts reports in the order of delivery.
void SortReports(FightReports& reports);

}  // namespace velkor
