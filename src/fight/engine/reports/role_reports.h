#pragma once

#include "fight/engine/data/fight_codes.h"
#include "fight/engine/reports/fight_report.h"

// The reports of what a role does and suffers. `hp` and `mp` are its values after the event, and
// times are on the fight clock.

namespace velkor {

struct FightReportRoleMove : FightReport {
  static constexpr ReportType kType = ReportType::RoleMove;
  static void Describe(TypeBuilder<FightReportRoleMove>& type);

  int battlefield = 0;
  std::string roleId;
  std::vector<int> position;  ///< [q, r, s].
  float endTime = 0;
};

struct FightReportRoleJump : FightReport {
  static constexpr ReportType kType = ReportType::RoleJump;
  static void Describe(TypeBuilder<FightReportRoleJump>& type);

  int battlefield = 0;
  std::string roleId;
  std::vector<int> position;  ///< [q, r, s].
  float endTime = 0;
};

struct FightReportRoleDie : FightReport {
  static constexpr ReportType kType = ReportType::RoleDie;
  static void Describe(TypeBuilder<FightReportRoleDie>& type);

  int battlefield = 0;
  std::string roleId;
};

/// An attack, cure or mp gain is on its way. One that lands at once has had its RoleHurt already.
struct FightReportRoleAttack : FightReport {
  static constexpr ReportType kType = ReportType::RoleAttack;
  static void Describe(TypeBuilder<FightReportRoleAttack>& type);

  std::string roleId;
  std::string targetId;
  std::string damageId;
  float timeExecute = 0;  ///< When it lands.
  int mp = 0;
  float attackCd = 0;
  bool isHit = false;
};

/// A hurt, a cure (damage type Hp), a hit absorbed (source Shield), or a miss, which is reported
/// on the attacker.
struct FightReportRoleHurt : FightReport {
  static constexpr ReportType kType = ReportType::RoleHurt;
  static void Describe(TypeBuilder<FightReportRoleHurt>& type);

  std::string roleId;
  int hp = 0;
  int hurt = 0;
  int mp = 0;
  DamageSourceType source = {};
  FightDamageType damageType = {};
  bool isCrit = false;
  bool isHit = false;
};

struct FightReportRoleCastSkill : FightReport {
  static constexpr ReportType kType = ReportType::RoleCastSkill;
  static void Describe(TypeBuilder<FightReportRoleCastSkill>& type);

  std::string roleId;
  std::string skillId;
  std::vector<std::string> targetIds;
  int mp = 0;
  float attackSpeed = 0;  ///< The seconds between its attacks.
};

/// A cast is complete, or a skill has reacted to a trigger.
struct FightReportRoleSkillDone : FightReport {
  static constexpr ReportType kType = ReportType::RoleSkillDone;
  static void Describe(TypeBuilder<FightReportRoleSkillDone>& type);

  std::string roleId;
  std::string skillId;
  std::vector<std::string> targetIds;
  int mp = 0;
};

struct FightReportRoleState : FightReport {
  static constexpr ReportType kType = ReportType::RoleState;
  static void Describe(TypeBuilder<FightReportRoleState>& type);

  RoleStatus state = {};
  int stateNum = 0;  ///< 1 while the status is in force, else 0.
  std::string roleId;
};

struct FightReportRoleHpMp : FightReport {
  static constexpr ReportType kType = ReportType::RoleHpMp;
  static void Describe(TypeBuilder<FightReportRoleHpMp>& type);

  std::string roleId;
  int hp = 0;
  int mp = 0;
};

/// Not raised when a buff or aura takes its change back.
struct FightReportRoleAttributeChange : FightReport {
  static constexpr ReportType kType = ReportType::RoleAttributeChange;
  static void Describe(TypeBuilder<FightReportRoleAttributeChange>& type);

  std::string roleId;
  std::string attr;
  int value = 0;
};

struct FightReportRoleAuraAdd : FightReport {
  static constexpr ReportType kType = ReportType::RoleAuraAdd;
  static void Describe(TypeBuilder<FightReportRoleAuraAdd>& type);

  std::string roleId;
  std::string auraId;
};

struct FightReportRoleAuraRemove : FightReport {
  static constexpr ReportType kType = ReportType::RoleAuraRemove;
  static void Describe(TypeBuilder<FightReportRoleAuraRemove>& type);

  std::string roleId;
  std::string auraId;
};

/// A new buff, or another stack of one.
struct FightReportBuffAdd : FightReport {
  static constexpr ReportType kType = ReportType::BuffAdd;
  static void Describe(TypeBuilder<FightReportBuffAdd>& type);

  std::string roleId;
  std::string buffId;
  int level = 0;
  float endTime = 0;
  int stack = 0;
};

struct FightReportBuffRemove : FightReport {
  static constexpr ReportType kType = ReportType::BuffRemove;
  static void Describe(TypeBuilder<FightReportBuffRemove>& type);

  std::string roleId;
  std::string buffId;
};

struct FightReportShieldAdd : FightReport {
  static constexpr ReportType kType = ReportType::ShieldAdd;
  static void Describe(TypeBuilder<FightReportShieldAdd>& type);

  std::string roleId;
  std::string shieldId;
};

struct FightReportShieldRemove : FightReport {
  static constexpr ReportType kType = ReportType::ShieldRemove;
  static void Describe(TypeBuilder<FightReportShieldRemove>& type);

  std::string roleId;
  std::string shieldId;
};

}  // namespace velkor
