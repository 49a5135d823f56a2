#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/describe.h"

namespace velkor {

struct FightSkillData {
  static void Describe(TypeBuilder<FightSkillData>& type);

  std::string skillID;
  int level = 0;
};

/// One crew member: a fighter in a crew battle, a cannon in a ship battle.
struct FightSeamanData {
  static void Describe(TypeBuilder<FightSeamanData>& type);

  std::string uid;
  std::string roleId;
  std::string crewID;
  std::string Resource;  ///< The model's asset name.
  std::string AttackRes;
  std::string Tag;   ///< "name,type;name,type".
  int Position = 0;  ///< Deployment site, 0 to 31, counted from the side's own rear.

  // As a fighter.
  int Attack = 0;
  int AttackSpeed = 0;
  int BodyCrit = 0;
  int BodyHit = 0;

  // As a cannon.
  int GunAttack = 0;
  int ReloadSpeed = 0;
  int GunCrit = 0;
  int GunHit = 0;

  int BodyDodge = 0;
  int Defense = 0;
  int MagicDefense = 0;
  int HP = 0;
  int CurHp = 0;  ///< 0 or less starts at full health.
  int CurMp = 0;
  int MaxAnger = 0;
  int MoveSpeed = 0;
  int Range = 0;
  int Level = 0;
  int Star = 0;
  std::vector<FightSkillData> SkillData;
};

struct FightShipData {
  static void Describe(TypeBuilder<FightShipData>& type);

  std::string ShipID;
  std::string Resources;  ///< The model's asset name.
  int ResourcesType = 0;
  int CurHp = 0;  ///< 0 or less starts at full health.
  int HP = 0;
  int Armor = 0;
  int Dodge = 0;
  int DamageReduction = 0;
  int FireDefense = 0;
  int LeakingDefense = 0;
  int WeaponDefense = 0;
  std::vector<FightSkillData> SkillData;
};

struct FightPlayerInfo {
  static void Describe(TypeBuilder<FightPlayerInfo>& type);

  std::string userID;  ///< The side's team id, and the `playerId` of its reports.
  std::string nickName;
  std::string userIcon;
  int camp = 0;
};

/// One side of a fight.
struct FightPlayerData {
  static void Describe(TypeBuilder<FightPlayerData>& type);

  FightPlayerInfo userData;
  std::optional<FightShipData> shipData;  ///< A crew battle can do without.
  std::vector<FightSeamanData> seamanData;
  std::vector<FightSkillData> teamSkills;
};

/// The input of a fight, as the game server sends it. A battle is only built from both sides.
struct FightData {
  static void Describe(TypeBuilder<FightData>& type);

  std::optional<FightPlayerData> selfBattleData;
  std::optional<FightPlayerData> enemyBattleData;
};

}  // namespace velkor
