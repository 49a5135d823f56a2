#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fight/engine/data/fight_codes.h"
#include "fight/engine/hex/path_finder.h"
#include "fight/engine/reports/fight_report.h"

namespace velkor {

class BattleComposite;
class FightAttackData;
class FightObject;
class FightRole;
class FightRoleShip;

/// One deck of a fight: who stands where, the attacks in flight, and the searches for targets and
/// paths. Every list of roles that it answers is in the order of placement, and holds the dead
/// until the next collection of reports.
class BattleField {
 public:
  /// Which deployment sites a random placement may use.
  enum class SiteChoice { PlayerSide = -1, Any = 0, EnemySide = 1 };

  /// Every cell within `range` of `position`, on the grid or not, by rising q and then r.
  static std::vector<Hex> GetAround(Hex position, int range);
  static Hex GetRandomHex();
  static int Distance(Hex end, Hex start) { return end.Distance(start); }

  BattleField(BattleComposite& composite, int id, std::string teamId);
  ~BattleField();

  /// Places and initialises the role; at random if the cell is taken. False when no site is found.
  bool AddRole(FightRole& role, Hex position);
  bool AddRole(FightRole& role, SiteChoice choice);
  void AddShip(FightRoleShip& ship);
  void AddFightObject(std::unique_ptr<FightObject> object);
  void AddAttackData(FightAttackData& attack) { listAttacks.push_back(&attack); }

  /// Lands the attacks that are due, then steps objects, roles and ships, until the fight ends.
  void Update(float nowTime);

  /// Collects the reports of its ships and roles, and lets go of the dead.
  void GetReport(FightReports& reports);

  void Die(const FightRole& role);
  void ShipDie(const FightRoleShip& ship);

  /// Whether the cell is on the grid and free.
  bool CheckMove(Hex hex) const { return grid.IsFree(hex); }
  void RoleMove(FightRole& role, Hex hex);
  BattleGrid::CellSet ReachableFrom(Hex start) const { return grid.ReachableFrom(start); }

  /// The steps to a free cell, first step first; none when there is no way.
  std::vector<Hex> GetMoveHex(Hex start, Hex end) { return pathFinder.GetPath(grid, start, end); }

  // Searches: battle_field_searches.cpp.

  /// Everybody of another team, even those who cannot be selected.
  std::vector<FightRole*> GetEnemy(const std::string& myTeamId) const;

  /// Around the attacker; a `range` of 0 is unlimited.
  std::vector<FightRole*> GetEnemy(FightRole& attacker, TargetType targetType, int range) const;

  /// In a shape; whatever the shape, no further than `range` from the centre.
  std::vector<FightRole*> GetEnemy(FightRole& attacker, Hex centre, TargetType targetType,
                                   RangeType rangeType, int range) const;

  const std::vector<FightRole*>& GetAllRoles() const { return listRoles; }
  std::vector<FightRole*> GetAroundRoles(Hex hex, int distance) const;
  std::vector<FightRole*> GetRoles(const std::string& ofTeamId) const;
  std::vector<FightRole*> GetRole(RoleType roleType) const;
  FightRole* GetRole(const std::string& roleId) const;

  /// All summons for an empty `masterId`.
  std::vector<FightRole*> GetSummons(const std::string& masterId) const;

  /// How many auras its roles hold between them.
  size_t AuraCount() const;

  /// Null in a crew battle.
  FightRoleShip* GetShip() const { return listShips.empty() ? nullptr : listShips.front(); }

  BattleComposite& composite;
  const int id;
  const std::string teamId;

 private:
  void ExecuteDueAttacks(float nowTime);

  BattleGrid grid;
  PathFinder pathFinder;
  std::vector<std::unique_ptr<FightObject>> listObject;

  // The battle owns these.
  std::vector<FightRole*> listRoles;
  std::vector<FightRoleShip*> listShips;
  std::vector<FightAttackData*> listAttacks;
};

}  // namespace velkor
