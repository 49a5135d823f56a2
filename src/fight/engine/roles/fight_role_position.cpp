/*
 * Answers where a role stands and whom it can reach, and moves it between cells. Searches take
 * candidates from the battlefield and put them in order of distance from this role. Both kinds of
 * move go through Relocate, which changes the battlefield first and then reports the new cell and
 * the time the move ends. The zone and column helpers turn site numbers and cell coordinates into
 * a side and a column.
 */
#include <algorithm>
#include <tuple>

#include "fight/engine/battle_field.h"
#include "fight/engine/reports/role_reports.h"
#include "fight/engine/roles/fight_role.h"

namespace velkor {
namespace {

constexpr int kMoveSpeedUnitsPerSecond = 200;
constexpr float kJumpDuration = 1.5f;
constexpr int kSitesPerSide = BattleGrid::kSiteCount / 2;

}  // namespace

std::vector<FightRole*> FightRole::FindTarget(TargetType targetType, RangeType rangeType, int range,
                                              const FightRole& centre) {
  if (targetType == TargetType::Current && target) return {target};

  std::vector<FightRole*> found =
      battleField->GetEnemy(*this, centre.position, targetType, rangeType, range);
  // The search is centred on `centre`, but the order is by distance from this role, so the two
  // differ when another role is the centre.
  SortByNearness(found, HiddenRoles::First);
  return found;
}

void FightRole::SortByNearness(std::vector<FightRole*>& roles, HiddenRoles hidden) const {
  // Each key is worked out once: a search sorts every role on the battlefield, at every step.
  struct Keyed {
    std::tuple<bool, int, int> key;
    FightRole* role;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(roles.size());
  for (FightRole* role : roles) {
    // With HiddenRoles::First a visible role gets true and sorts behind the hidden ones; with Last
    // it is the other way round.
    const bool goesLast = role->StatusCheck(RoleStatus::Hide) == (hidden == HiddenRoles::Last);
    keyed.push_back(
        {std::tuple(goesLast, DistanceTo(*role), std::abs(role->position.q - position.q)), role});
  }
  // Stable, so roles with equal keys keep the order in which they were passed in.
  std::ranges::stable_sort(keyed, {}, &Keyed::key);
  std::ranges::transform(keyed, roles.begin(), &Keyed::role);
}

// Needs a target: the pointer is dereferenced unchecked.
bool FightRole::CheckAttackDistance() {
  return Range() >= DistanceTo(*target);
}

template <class Report>
bool FightRole::Relocate(Hex hex, float duration) {
  // The dead would hold their new cell for good.
  if (IsDead() || !battleField->CheckMove(hex)) return false;

  battleField->RoleMove(*this, hex);
  actionEndTime = Time() + duration;

  auto& report = AddReport<Report>();
  report.battlefield = battleField->id;
  report.position = hex.ToArray();
  report.endTime = actionEndTime;
  return true;
}

bool FightRole::MoveTo(Hex hex) {
  // The quotient is the length of the step in seconds, so a larger MoveSpeed() takes longer: 100
  // gives half a second, 400 gives two.
  return Relocate<FightReportRoleMove>(hex, Ratio(MoveSpeed(), kMoveSpeedUnitsPerSecond));
}

void FightRole::JumpTo(Hex hex) {
  Relocate<FightReportRoleJump>(hex, kJumpDuration);
}

int FightRole::Zone() const {
  return position.s > 0 || (position.s == 0 && position.r <= 0) ? 1 : -1;
}

// Sites in the lower half own zone 1 and those in the upper half zone -1: a low site standing in
// zone 1 compares false with true, which makes it home.
bool FightRole::IsMyZone() const {
  return (site >= kSitesPerSide) != (Zone() == 1);
}

int FightRole::SiteCol() const {
  // The upper half is mirrored onto the lower, so facing sites on both sides get the same column.
  const int ownSite = site < kSitesPerSide ? site : BattleGrid::MirroredSite(site);
  return ownSite / BattleGrid::kSitesPerColumn;
}

int FightRole::PositionZoneCol() const {
  return std::abs(DoubledCoord::RdoubledFromCube2(position).col);
}

}  // namespace velkor
