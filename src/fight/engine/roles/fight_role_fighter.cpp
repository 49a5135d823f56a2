/*
 * Chooses whom a fighter attacks and how it moves on the hex grid. FindAttackTarget goes through
 * the enemies by nearness, and MoveTarget takes one step towards the current target, which must be
 * set. Idle takes a single step without a target, and Attack wraps the basic attack skill in its
 * triggers.
 */
#include "fight/engine/roles/fight_role_fighter.h"

#include <optional>

#include "fight/engine/battle_field.h"
#include "platform/core/random.h"

namespace velkor {
namespace {

constexpr float kBlockedPause = 0.2f;

/// The directions in which q rises and falls.
constexpr int kRisingQ = 0;
constexpr int kFallingQ = 3;

}  // namespace

bool IsCrewSkill(SkillType type) {
  return type == SkillType::Main || type == SkillType::Passive || type == SkillType::BasicAttack;
}

FightRoleFighter::FightRoleFighter(RoleType type, const RoleSetup& setup) : FightRole(type, setup) {
  SkillCreate(setup.skills);
}

void FightRoleFighter::Attack() {
  TriggerEffect(TriggerType::AttackBefore);
  FightRole::CastSkill(SkillType::BasicAttack);
  TriggerEffect(TriggerType::AttackAfter);
  TriggerBuff(TriggerType::AttackAfter);
}

void FightRoleFighter::Idle() {
  int first = Random::Range(0, Hex::kSides);
  if (teamId != battleField->teamId) {
    // On its own field a fighter heads for q 0 and there picks any direction. A visitor heads for
    // negative q and picks at random once there.
    if (position.q >= 0) first = kFallingQ;
  } else if (position.q != 0) {
    first = position.q < 0 ? kRisingQ : kFallingQ;
  }
  // Tries the directions in turn from the first, wrapping around: 3, 4, 5, 0, 1, 2. If every move
  // is refused, the fighter stays put.
  for (int i = 0; i < Hex::kSides; ++i) {
    if (MoveTo(position.Neighbor((first + i) % Hex::kSides))) return;
  }
}

bool FightRoleFighter::AcceptsSkill(SkillType skillType) const {
  return IsCrewSkill(skillType);
}

FightRole* FightRoleFighter::FindAttackTarget() {
  std::vector<FightRole*> enemies = battleField->GetEnemy(teamId);
  SortByNearness(enemies, HiddenRoles::Last);

  std::optional<BattleGrid::CellSet> reachable;
  for (FightRole* enemy : enemies) {
    if (enemy->StatusCheck(RoleStatus::Unselected)) continue;
    // With a range above 1 the nearest selectable enemy is taken without asking for a path. At
    // range 1 the enemy must be adjacent or have a reachable cell next to it.
    if (Range() > 1 || DistanceTo(*enemy) <= Range()) return enemy;

    // Computed at most once per search, and not at all if an earlier enemy settles it.
    if (!reachable) reachable = battleField->ReachableFrom(position);
    for (Hex cell : BattleField::GetAround(enemy->position, 1)) {
      if (reachable->Contains(cell)) return enemy;
    }
  }
  return nullptr;
}

void FightRoleFighter::MoveTarget(float nowTime) {
  const BattleGrid::CellSet reachable = battleField->ReachableFrom(position);
  std::vector<Hex> cells = BattleField::GetAround(target->position, Range());
  std::erase_if(cells, [&](Hex cell) { return !reachable.Contains(cell); });
  if (cells.empty()) {
    actionEndTime = nowTime + kBlockedPause;
    return;
  }

  // Nearest cell first, then the one closest to q 0: at equal distance, q 1 wins over q -3.
  const Hex goal = std::ranges::min(
      cells, {}, [&](Hex cell) { return std::pair(position.Distance(cell), std::abs(cell.q)); });
  // Takes just the first step of the path; the next call works out goal and path again from the
  // new positions.
  MoveTo(battleField->GetMoveHex(position, goal).front());
}

}  // namespace velkor
