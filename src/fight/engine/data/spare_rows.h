#pragma once

#include "fight/engine/data/table_rows.h"

// Rows that none of the fight tables holds. The ship duel is written in terms of the first three.

namespace velkor {

/// A ship-duel effect: an action on a target under a condition.
struct FightEffectInfo_O : IStaticData {
  static void Describe(TypeBuilder<FightEffectInfo_O>& type);
  std::string GetKey() const override { return EffectID + "_" + std::to_string(EffectLv); }

  std::string EffectID;
  int EffectLv = 0;
  int ConditionTarget = 0;
  int ConditionType = 0;
  int ConditionPredicate = 0;
  float ConditionValue = 0;
  int ActionTarget = 0;
  int ActionType = 0;
  int ActionValue = 0;
  int hurtBaseType = 0;
  float hurtProportion = 0;
  int hurtMaxType = 0;
  float hurtMaxValue = 0;
  int repairBaseType = 0;
  float repairProportion = 0;
  std::string buffId;
  std::string hurtEffectByBuff;
  std::string repairEffectByBuff;
  std::string SkillHitEffect1;
  std::string SkillHitEffect2;
};

struct FightTriggerInfo : IStaticData {
  static void Describe(TypeBuilder<FightTriggerInfo>& type);
  std::string GetKey() const override { return ID; }

  std::string ID;
  std::string trigger;
  std::string action;
  int rate = 0;
  std::string valueString;
  float valueFloat = 0;
};

struct FightEquipInfo : IStaticData {
  static void Describe(TypeBuilder<FightEquipInfo>& type);
  std::string GetKey() const override { return ID; }

  std::string ID;
  int Type = 0;
  float AddValue = 0;
};

/// The stats of a kind of crew member.
struct FightRoleInfo : IStaticData {
  static void Describe(TypeBuilder<FightRoleInfo>& type);
  std::string GetKey() const override { return CrewID; }

  std::string CrewID;
  std::string Resource;
  std::string HeadRes;
  int Loadtime = 0;
  int MoveSpeed = 0;
  int SendTime = 0;
  int DeadTime = 0;
  int IniAnger = 0;
  int MaxAnger = 0;
  int AttackSpeed = 0;
  int BodyDodge = 0;
  int BodyHit = 0;
  int BodyCrit = 0;
  std::string Attack;
  std::string Defense;
  std::string HP;
  int ReloadSpeed = 0;
  int GunCrit = 0;
  int GunHit = 0;
  std::string GunAttack;
  int Range = 0;
};

/// A skill effect as one flat record instead of a chain of actions.
struct SkillEffectInfo {
  static void Describe(TypeBuilder<SkillEffectInfo>& type);

  std::string id;
  int type = 0;
  int targetType = 0;
  int targetNum = 0;
  int damageType = 0;
  int damage = 0;
  int triggerType = 0;
  std::vector<std::string> spawn;
  std::string valuekey1;
  int value1 = 0;
};

}  // namespace velkor
