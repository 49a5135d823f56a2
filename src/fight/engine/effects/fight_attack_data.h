#pragma once

#include <memory>
#include <string>

#include "fight/engine/data/table_rows.h"
#include "fight/engine/roles/fight_role_attribute_base.h"

namespace velkor {

class FightEffectBox;
class FightRole;

/// Something that one role does to another. Triggers hand it to the effects that they run.
class FightAttackDataBase {
 public:
  FightAttackDataBase(FightRole& attacker, FightRole& target, int level, DamageSourceType source)
      : attacker(attacker), target(target), damageSourceType(source), level(level) {}
  virtual ~FightAttackDataBase() = default;

  FightRole& attacker;
  FightRole& target;
  const DamageSourceType damageSourceType;
  const int level;
};

/// One hit, cure or mp gain on its way. Once scheduled it lands, even if either role has died.
/// Effects change its numbers from the triggers that it raises.
class FightAttackData : public FightAttackDataBase {
 public:
  /// `box` is that of the effect that made it, if one did.
  FightAttackData(FightRole& attacker, FightRole& target, int level, float time,
                  std::string damageId, DamageSourceType source, FightEffectBox* box = nullptr);

  /// Physical when the table has no such row.
  FightDamageType DamageType() const { return info ? info->type : FightDamageType::Physical; }

  /// Raises `bouns` so that it does the damage of that many.
  void Multiply(int times) { Increase(bouns, (int64_t{times} - 1) * 100); }

  /// Rolls the hit, unless an effect has forced it.
  void Hit() { isHit = isHit || CheckHit(); }

  /// Computes the amount, hands it to the target, and raises the triggers before and after.
  void Execute();

  /// Lets the skill or buff that made it react.
  void TriggerOwnBox(TriggerType trigger);

  const std::string damageId;
  const float time;  ///< When it lands, on the fight clock.

  int bouns = 0;      ///< Percent more damage.
  int crit = 0;       ///< Percent chance.
  int critBouns = 0;  ///< Percent.
  DefensePiercing physicalPiercing;
  DefensePiercing magicPiercing;

  float damage = 0;  ///< The amount while it is being computed.
  int hurt = 0;      ///< What the target takes; shields and effects may lower it.
  bool isHit = false;
  bool isCrit = false;
  bool isDie = false;  ///< The target was dead afterwards.

 private:
  bool CheckHit() const;
  bool CheckCrit() const;
  void AddAttackerModifiers();
  void CreateDamage();
  void ComputeAmount();
  int GetSkillDamageBase() const;
  float GetSkillDamageBouns() const;
  void TriggerBefore(TriggerType forAttacker, TriggerType forTarget);
  void TriggerAfter(TriggerType forAttacker, TriggerType forTarget);

  FightEffectBox* const fightEffectBox;
  const std::shared_ptr<const FightDamageInfo> info;
};

/// True with that chance in a hundred. Always takes one draw.
bool RollPercent(int64_t chance);

}  // namespace velkor
