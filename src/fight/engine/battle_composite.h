#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fight/engine/battle_field.h"
#include "fight/engine/data/fight_data.h"
#include "fight/engine/effects/runaway_guard.h"

namespace velkor {

class FightTeam;
struct FightStore;

/// A live fight, from its input to its last report. It orders the work of the roles, keeps the
/// clock and judges the end. The input, the tables, the commands and the random generator decide
/// every report.
class BattleComposite {
 public:
  /// Seconds. When they are up, the enemy wins.
  static constexpr float TimeMax = 90;

  /// Sets both sides up and raises the reports that introduce them. Bad input throws, naming the
  /// field. A fight type without a name gives a battle with nobody in it. `store` must outlive the
  /// battle.
  BattleComposite(FightTypeCode fightType, const FightData& data, FightStore& store);
  ~BattleComposite();

  BattleComposite(const BattleComposite&) = delete;
  BattleComposite& operator=(const BattleComposite&) = delete;

  /// Part of the set-up; `team` comes from `Make`. An unknown battlefield is logged, and the team
  /// left out.
  void AddFightTeam(FightTeam& team, int battleFieldId);

  void PrepareFight();
  void StartBattle();

  /// One fixed step; nothing unless `isFight`.
  void Update(float deltaTime);

  /// Appends the reports raised since the last call, in no particular order.
  void GetReport(FightReports& reports);

  float Time() const { return time; }
  bool IsEnd() const { return isEnd; }

  // The player's commands. An id that names no role of the right kind is ignored.

  void UseSkill(const std::string& roleId);
  void SetAutoSkill(bool on);
  void EventCannonClear(const std::string& roleId, CannonEvent event);
  void EventShipClear(const std::string& roleId, int index);

  // For the roles and their effects.

  /// Makes something that lives until the battle is destroyed. Hits in flight, waiting effects and
  /// the buff that is just removing itself can therefore point at each other without owning.
  template <class T, class... Args>
  T& Make(Args&&... args) {
    auto made = std::make_shared<T>(std::forward<Args>(args)...);
    owned.push_back(made);
    return *made;
  }

  /// Null when there is none.
  FightRole* GetRole(const std::string& roleId) const;
  BattleField* GetOhterBattlefield(int myId) const;

  bool CheckSymbols(const std::string& symbol) const { return symbols.contains(symbol); }

  /// Whether this is the tutorial, where mishaps are staged instead of random.
  bool IsGuide() const { return CheckSymbols("guide"); }

  /// Calls up a fighter with the master's base attributes times `attrScale`. False when there is
  /// no room for it.
  bool SummonFighter(FightRole& master, float attrScale, Hex position,
                     const std::vector<FightSkillData>& skills, const std::string& npcAsset);

  /// Ends a crew battle in which a side has no fighter left.
  void Die();
  void ShipDie(const std::string& teamId);

  FightStore& store;
  const FightTypeCode fightType;
  bool isFight = false;  ///< Whether the clock runs. The host clears it to pause.
  std::set<std::string> symbols;
  RunawayGuard runawayGuard;

 private:
  int& NextReportId() const;

  // battle_composite_setup.cpp
  void AddBattleField(int id);
  void AddSide(const FightPlayerData& side, int battleFieldId, bool isPlayer);
  bool AddRoleOnBattleField(const FightTeam& team, const FightSeamanData& crew);
  bool AddCannonOnBattleField(const FightTeam& team, const FightSeamanData& crew);
  FightRoleShip& AddShip(const FightTeam& team, const FightShipData& data);
  void AddShipOnBattleField(const FightTeam& team, const FightShipData& data);
  void Init();
  void ReportOnBattlefield(const FightRole& role);

  // battle_composite_end.cpp
  void GameOver(const std::string& winner);
  std::vector<const FightRole*> Fighters(bool ofPlayer) const;
  float GetPlayerShipHpLeft() const;
  std::string GetPlayerRoleHpLeft() const;
  std::string GetEnemyRoleHpHurt() const;

  void ReportAtStart(const FightRole& role);

  /// Raises a report of its own, for the caller to fill in.
  template <class T>
  T& AddReport(const std::string& playerId, float reportTime) {
    const std::shared_ptr<T> report = MakeReport<T>(NextReportId(), playerId, reportTime);
    listReport.push_back(report);
    return *report;
  }

  std::vector<std::shared_ptr<void>> owned;
  std::vector<BattleField*> battleFields;
  std::vector<FightTeam*> teams;         ///< The player's first.
  std::vector<FightRole*> listAllRoles;  ///< In order of creation, the dead too; no teams.
  std::vector<FightRoleShip*> listAllShips;
  FightReports listReport;
  float time = 0;
  bool isEnd = false;
};

}  // namespace velkor
