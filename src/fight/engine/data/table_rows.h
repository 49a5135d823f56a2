#pragma once

#include <string>
#include <vector>

#include "fight/engine/data/action_type.h"
#include "fight/engine/data/fight_codes.h"
#include "fight/engine/data/trigger_type.h"
#include "platform/core/describe.h"

// The rows of the eight fight tables. Times are in milliseconds.

namespace velkor {

/// One value for each level, from level 1.
using PerLevel = std::vector<int>;

/// Levels outside the list read its nearest end; an empty list reads 0.
int AtLevel(const PerLevel& values, int level);

/// A row of a table.
struct IStaticData {
  virtual ~IStaticData() = default;
  virtual std::string GetKey() const = 0;
};

struct FightSkillInfo : IStaticData {
  static void Describe(TypeBuilder<FightSkillInfo>& type);
  std::string GetKey() const override { return id; }

  std::string id;
  SkillType Type = SkillType::Main;
  int EndTime = 0;  ///< How long the caster is busy after the cast.
  std::vector<std::string> effectIds;

  std::string MagicEffect;  ///< Shown at the cast.
  std::string MagicEffectSound;
  std::string Resources;  ///< Shown when the skill is done.
  std::string ResourcesSound;
  std::string SkillAct;  ///< The animation of a casting ship.
};

struct FightBuffInfo : IStaticData {
  static void Describe(TypeBuilder<FightBuffInfo>& type);
  std::string GetKey() const override { return id; }

  std::string id;
  int isclear = 0;                          ///< Anything but 0 protects it from being cleared.
  TriggerType trigger = TriggerType::None;  ///< What `interval` counts: Time or AttackAfter.
  int interval = 0;
  PerLevel duration;  ///< 0 is endless.
  int count = 0;      ///< How often it may act; 0 is unlimited.
  std::vector<std::string> effectIds;
  std::string damageId;  ///< Dealt to the carrier at every interval.
  std::string attr;
  PerLevel attrValue;  ///< For each stack.
  int stack = 0;       ///< The most stacks; with 0, adding it again does not even renew it.

  std::string resource;
  std::string icon;
};

/// One link of an effect's chain.
struct FightEffectActionInfo {
  static void Describe(TypeBuilder<FightEffectActionInfo>& type);

  FightEffectActionType id = {};
  int step = 0;                 ///< Its position in the chain, from 0; only Or needs it.
  std::vector<int> valuesType;  ///< 1 to 3 takes that value from the effect's level row instead.
  std::vector<int> values;
  std::vector<std::string> keys;
};

struct FightEffectInfo : IStaticData {
  static void Describe(TypeBuilder<FightEffectInfo>& type);
  std::string GetKey() const override { return id; }

  std::string id;
  TriggerType trigger = TriggerType::None;
  int cd = 0;  ///< Has no effect.
  TriggerSpace space = TriggerSpace::Role;
  std::vector<FightEffectActionInfo> actionInfos;
};

/// The level-scaled parameters of the effect with the same id.
struct FightSkillEffectData : IStaticData {
  static void Describe(TypeBuilder<FightSkillEffectData>& type);
  std::string GetKey() const override { return id; }

  std::string id;
  PerLevel value1;
  PerLevel value2;
  PerLevel value3;
};

/// What a damage row's factor is applied to. Any unnamed number acts as the first.
enum class DamageBase {
  AttackLessDefense = 0,
  Attack = 1,
  AttackerHpMax = 2,
  AttackerHp = 3,
  TargetHpMax = 4,
  TargetHp = 5,
  TargetMpMax = 6,
  TargetDefense = 7,
};

struct FightDamageInfo : IStaticData {
  static void Describe(TypeBuilder<FightDamageInfo>& type);
  std::string GetKey() const override { return damageId; }

  std::string damageId;
  FightDamageType type = FightDamageType::None;
  PerLevel damage;  ///< The flat part.
  DamageBase damageBase = DamageBase::AttackLessDefense;
  PerLevel bouns;  ///< The factor on the base, in thousandths.

  std::string Resources;  ///< Shown from the attack until it lands.
};

/// What a shield row's percentage is applied to.
enum class ShieldBase {
  None = 0,
  CreatorDefense = 1,
  CreatorAttack = 2,
  CreatorHpMax = 3,
  CreatorHp = 4,
  ReceiverHpMax = 5,
  ReceiverHp = 6,
};

struct FightShieldInfo : IStaticData {
  static void Describe(TypeBuilder<FightShieldInfo>& type);
  std::string GetKey() const override { return id; }

  std::string id;
  int duration = 0;  ///< 0 lasts only until the receiver's next step.
  PerLevel shield;   ///< The flat part.
  ShieldBase properties = ShieldBase::None;
  PerLevel bouns;  ///< Percent of `properties`.

  int type = 0;
  std::string resource;
};

struct FightAuraInfo : IStaticData {
  static void Describe(TypeBuilder<FightAuraInfo>& type);
  std::string GetKey() const override { return id; }

  std::string id;
  TargetType targetType = TargetType::Current;  ///< Here `Current` is the role that holds it.
  std::vector<std::string> effectIds;
  int zone = 0;      ///< 0 anywhere, 1 roles in their own half, else roles in the other half.
  int range = 0;     ///< From the caster; 0 is unlimited.
  int duration = 0;  ///< 0 is endless.
  std::string attr;
  PerLevel attrValue;

  std::string resource;
};

/// The odds that a hit on a ship causes a "Fault", a "Fire" or a "WaterLeak".
struct FireFightInfo : IStaticData {
  static void Describe(TypeBuilder<FireFightInfo>& type);
  std::string GetKey() const override { return FightType; }

  std::string FightType;
  float FightNum = 0;  ///< 0 to 1.
};

}  // namespace velkor
