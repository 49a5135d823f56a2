/*
 * Answers who stands where by filtering the deck's role list, without changing anything. The
 * searches for several roles go through Select, which keeps the order of the list. A search for an
 * attacker joins a distance test with IsWanted, and a line or beam is then cut out of those
 * candidates in a second pass. No search tests for death, so a caller that wants only the living
 * must check that itself.
 */
#include <algorithm>

#include "fight/engine/battle_field.h"
#include "fight/engine/hex/fractional_hex.h"
#include "fight/engine/roles/fight_role_fighter.h"

namespace velkor {
namespace {

template <class Test>
std::vector<FightRole*> Select(const std::vector<FightRole*>& roles, Test test) {
  std::vector<FightRole*> selected;
  selected.reserve(roles.size());
  for (FightRole* role : roles) {
    if (test(*role)) selected.push_back(role);
  }
  return selected;
}

// Teams are compared by id, but the attacker itself by address. Unselected counts only under
// Enemies, so such a role can still be found by its own team.
bool IsWanted(const FightRole& role, const FightRole& attacker, TargetType targetType) {
  switch (targetType) {
    case TargetType::Enemies:
      return role.teamId != attacker.teamId && !role.StatusCheck(RoleStatus::Unselected);
    case TargetType::OtherAllies:
      return role.teamId == attacker.teamId && &role != &attacker;
    case TargetType::Self:
      return &role == &attacker;
    case TargetType::Allies:
      return role.teamId == attacker.teamId;
    // Current lands here, and so does a number without a name: both keep everybody.
    default:
      return true;
  }
}

/// From `origin` through `aim` to just past the edge of the grid.
std::vector<Hex> LineCells(Hex origin, Hex aim) {
  const Hex stride = aim.Subtract(origin);
  Hex end = aim;
  // A zero stride would never leave the grid, hence the first test. Adding whole strides keeps the
  // line's direction exact while it runs on beyond the aim.
  while (stride != Hex() && BattleGrid::Contains(end)) {
    end = end.Add(stride);
  }
  return FractionalHex::HexLinedraw(origin, end);
}

/// The index of the direction that is nearest to an offset other than zero.
int NearestDirection(Hex offset) {
  std::array<int, 3> parts = {offset.q, offset.r, offset.s};
  // The smallest part is dropped and the other two become 1 and -1; they have opposite signs
  // because the three sum to zero. For (3, -1, -2) the signs are (1, -1, -1), and clearing the
  // middle one gives (1, 0, -1). A part of 0 turns into -1 in the loop, but it is the weakest and
  // is cleared again.
  int& weakest = *std::ranges::min_element(parts, {}, [](int part) { return std::abs(part); });
  for (int& part : parts) {
    part = part > 0 ? 1 : -1;
  }
  weakest = 0;

  const auto found = std::ranges::find(Hex::directions, Hex(parts[0], parts[1], parts[2]));
  return static_cast<int>(found - Hex::directions.begin());
}

std::vector<Hex> BeamCells(Hex origin, Hex aim, int length) {
  // NearestDirection needs an offset other than zero, so a beam at the searcher's own cell is
  // empty.
  if (aim == origin) return {};

  const int ahead = NearestDirection(aim.Subtract(origin));
  std::vector<Hex> cells;
  // The cap keeps a huge length from a table from looping far beyond the grid.
  for (int step = 0; step < std::min(length, BattleGrid::kCellCount); ++step) {
    // One cell ahead and its two neighbours on either side; kSides - 1 is a turn of -1 that stays
    // positive under the modulo. The starting cell is not part of the beam.
    for (int turn : {0, 1, Hex::kSides - 1}) {
      cells.push_back(origin.Neighbor((ahead + turn) % Hex::kSides));
    }
    origin = origin.Neighbor(ahead);
  }
  return cells;
}

}  // namespace

std::vector<FightRole*> BattleField::GetEnemy(const std::string& myTeamId) const {
  return Select(listRoles, [&](const FightRole& role) { return role.teamId != myTeamId; });
}

std::vector<FightRole*> BattleField::GetEnemy(FightRole& attacker, TargetType targetType,
                                              int range) const {
  // Self skips the range test.
  if (targetType == TargetType::Self) return {&attacker};
  return Select(listRoles, [&](const FightRole& role) {
    return (range == 0 || attacker.DistanceTo(role) <= range) &&
           IsWanted(role, attacker, targetType);
  });
}

std::vector<FightRole*> BattleField::GetEnemy(FightRole& attacker, Hex centre,
                                              TargetType targetType, RangeType rangeType,
                                              int range) const {
  if (rangeType == RangeType::Reach) return GetEnemy(attacker, targetType, range);
  if (rangeType == RangeType::AroundSelf) centre = attacker.position;

  const std::vector<FightRole*> candidates = Select(listRoles, [&](const FightRole& role) {
    // Here a range of 0 means the centre cell alone, not unlimited as it does for Reach.
    return Distance(role.position, centre) <= range && IsWanted(role, attacker, targetType);
  });
  if (range < 1 || (rangeType != RangeType::Line && rangeType != RangeType::Beam)) {
    return candidates;
  }

  // The shape starts at the attacker, while the candidates were limited by distance from the
  // centre. With the centre 3 cells straight ahead and a range of 2, the beam's first cell ahead
  // is kept, but the two beside it are 3 away from the centre and drop out.
  const std::vector<Hex> shape = rangeType == RangeType::Line
                                     ? LineCells(attacker.position, centre)
                                     : BeamCells(attacker.position, centre, range);
  return Select(candidates, [&](const FightRole& role) {
    return std::ranges::find(shape, role.position) != shape.end();
  });
}

std::vector<FightRole*> BattleField::GetAroundRoles(Hex hex, int distance) const {
  return Select(listRoles,
                [&](const FightRole& role) { return Distance(role.position, hex) <= distance; });
}

std::vector<FightRole*> BattleField::GetRoles(const std::string& ofTeamId) const {
  return Select(listRoles, [&](const FightRole& role) { return role.teamId == ofTeamId; });
}

std::vector<FightRole*> BattleField::GetRole(RoleType roleType) const {
  return Select(listRoles, [&](const FightRole& role) { return role.type == roleType; });
}

FightRole* BattleField::GetRole(const std::string& roleId) const {
  // The first match wins, and an unknown id gives null.
  const auto found = std::ranges::find(listRoles, roleId, &FightRole::id);
  return found == listRoles.end() ? nullptr : *found;
}

std::vector<FightRole*> BattleField::GetSummons(const std::string& masterId) const {
  return Select(listRoles, [&](const FightRole& role) {
    // The cast gives null for a role that is no summon, so master is read only where it exists.
    const auto* summon = dynamic_cast<const FightRoleSummon*>(&role);
    return summon && (masterId.empty() || summon->master.id == masterId);
  });
}

}  // namespace velkor
