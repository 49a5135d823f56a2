#pragma once

#include "fight/engine/data/fight_codes.h"
#include "fight/engine/reports/fight_report.h"

// The reports that the battle itself raises: who takes part, the start and the end.

namespace velkor {

/// A ship, crew fighter or team takes part.
struct FightReportFightOnBattlefield : FightReport {
  static constexpr ReportType kType = ReportType::FightOnBattlefield;
  static void Describe(TypeBuilder<FightReportFightOnBattlefield>& type);

  int battlefield = 0;
  std::string crewUID;
  RoleType roleType = {};
  std::string roleId;
  int hp = 0;                 ///< The maximum.
  int mp = 0;                 ///< The maximum.
  std::vector<int> position;  ///< [q, r, s].
};

struct FightReportCannonOnBattlefield : FightReport {
  static constexpr ReportType kType = ReportType::CannonOnBattlefield;
  static void Describe(TypeBuilder<FightReportCannonOnBattlefield>& type);

  std::string roleUid;
  std::string roleId;
  int mp = 0;  ///< The maximum.
};

/// All the roles of the side have been reported.
struct FightReportTeamReady : FightReport {
  static constexpr ReportType kType = ReportType::TeamReady;
  static void Describe(TypeBuilder<FightReportTeamReady>& type);
};

struct FightReportGameStart : FightReport {
  static constexpr ReportType kType = ReportType::GameStart;
  static void Describe(TypeBuilder<FightReportGameStart>& type);
};

struct FightReportSummon : FightReport {
  static constexpr ReportType kType = ReportType::Summon;
  static void Describe(TypeBuilder<FightReportSummon>& type);

  int battlefield = 0;
  RoleType roleType = {};
  std::string roleId;
  int hp = 0;                 ///< The maximum.
  int mp = 0;                 ///< The maximum.
  std::vector<int> position;  ///< [q, r, s].
  std::string npcAsset;
};

/// `playerId` is the winner, or empty when nobody is left.
struct FightReportGameOver : FightReport {
  static constexpr ReportType kType = ReportType::GameOver;
  static void Describe(TypeBuilder<FightReportGameOver>& type);

  float playerShipHp = 0;  ///< A fraction of the maximum; -1 unless ships fought.
  std::string crewHps;     ///< "uid,hp fraction,mp,..." for the player's fighters.
  std::string enemyHurt;   ///< "uid,hp lost,..." for the enemy's fighters.
};

}  // namespace velkor
