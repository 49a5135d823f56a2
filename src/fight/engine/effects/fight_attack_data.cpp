/*
 * Works out what one hit, cure or mp gain does to its target, and tells the effects about it. Hit
 * settles `isHit` beforehand; Execute then gathers the attacker's modifiers, sets the starting
 * amount, lets effects react, computes `hurt` and hands it to the target. Effects and target work
 * on this one object through its public fields, so the order of the steps decides which changes
 * still count.
 */
#include "fight/engine/effects/fight_attack_data.h"

#include "fight/engine/effects/fight_effect_box.h"
#include "fight/engine/fight_store.h"
#include "fight/engine/roles/fight_role.h"
#include "platform/core/random.h"

namespace velkor {
namespace {

/// Keeps damage by maximum hp from felling a boss. Cures are not capped.
constexpr int kHpMaxBaseCap = 200000;
constexpr float kCritFactor = 1.5f;
constexpr int kFactorUnit = 1000;

}  // namespace

bool RollPercent(int64_t chance) {
  return Random::Range(0, 100) < chance;
}

// `info` is looked up through the member because the parameter `damageId` has been moved from by
// then. This needs `damageId` to be declared before `info`.
FightAttackData::FightAttackData(FightRole& attacker, FightRole& target, int level, float time,
                                 std::string damageId, DamageSourceType source, FightEffectBox* box)
    : FightAttackDataBase(attacker, target, level, source),
      damageId(std::move(damageId)),
      time(time),
      fightEffectBox(box),
      info(attacker.store.tables.GetDamageInfo(this->damageId)) {}

void FightAttackData::Execute() {
  using enum TriggerType;
  const FightDamageType type = DamageType();
  if (type == FightDamageType::None) return TriggerOwnBox(AttackDataExecuted);
  if (!isHit) {
    attacker.AttackDataMiss();
    target.AttackDataDodge(attacker);
    return;
  }

  // What the triggers below add to `bouns`, `crit` or `damage` counts because ComputeAmount runs
  // after them. Executing the same data twice would add the attacker's modifiers twice.
  AddAttackerModifiers();
  CreateDamage();
  if (type == FightDamageType::Physical || type == FightDamageType::Magic) {
    TriggerBefore(AttackDataAttackerDamageBefore, AttackDataTargetDamageBefore);
  } else if (type == FightDamageType::Hp) {
    TriggerBefore(AttackDataAttackerCureBefore, AttackDataTargetCureBefore);
  }

  ComputeAmount();
  target.AttackDataExecute(*this);

  if (type == FightDamageType::Hp) {
    TriggerAfter(AttackDataAttackerCureHit, AttackDataTargetCureHit);
  } else if (type != FightDamageType::Mp && damageSourceType != DamageSourceType::Buff) {
    // Damage from a buff does not get here, though it does raise the triggers before the damage.
    TriggerAfter(AttackDataAttackerHit, AttackDataTargetHit);
  }
  if (isDie) {
    TriggerOwnBox(Kill);
    attacker.TriggerEffect(Kill, this);
  }
}

void FightAttackData::TriggerOwnBox(TriggerType trigger) {
  if (fightEffectBox) fightEffectBox->Trigger(trigger, this, TriggerSpace::OwnBox);
}

bool FightAttackData::CheckHit() const {
  const bool canMiss =
      damageSourceType == DamageSourceType::Attack && DamageType() != FightDamageType::None;
  // A hit of 95 against a dodge of 20 lands with 75 percent. Sources other than Attack land
  // without a draw.
  return !canMiss || RollPercent(int64_t{attacker.Hit()} - target.Dodge());
}

bool FightAttackData::CheckCrit() const {
  return RollPercent(crit);
}

void FightAttackData::AddAttackerModifiers() {
  physicalPiercing.Add(attacker.physicalPiercing);
  magicPiercing.Add(attacker.magicPiercing);
  Increase(crit, attacker.Crit());
  Increase(critBouns, attacker.CritBouns());
}

void FightAttackData::CreateDamage() {
  const auto capped = [&](int hpMax) {
    return DamageType() == FightDamageType::Hp ? hpMax : std::min(hpMax, kHpMaxBaseCap);
  };
  const auto startFrom = [&](int value) { damage = static_cast<float>(value); };

  switch (info ? info->damageBase : DamageBase::AttackLessDefense) {
    case DamageBase::Attack:
      return startFrom(attacker.AttackPower());
    case DamageBase::AttackerHpMax:
      return startFrom(capped(attacker.HpMax()));
    case DamageBase::AttackerHp:
      return startFrom(attacker.hp);
    case DamageBase::TargetHpMax:
      return startFrom(capped(target.HpMax()));
    case DamageBase::TargetHp:
      return startFrom(target.hp);
    case DamageBase::TargetMpMax:
      return startFrom(target.MpMax());
    case DamageBase::TargetDefense:
      return startFrom(target.Defense());
    default:
      startFrom(attacker.AttackPower());
      // The target gets the whole object, so the starting amount and the piercing values must be
      // set before this call.
      target.AttackDataDefense(*this);
  }
}

// With `damage` 200, a flat 50, a factor of 1.5 and `bouns` 20, a hit gives (50 + 300) * 1.2 =
// 420, and a balance of 1.2 makes it 504. A cure leaves the flat part unraised: 50 + 300 * 1.2 =
// 410. An mp gain ignores `bouns`. Only damage has a floor of 1, and a crit multiplies all three.
void FightAttackData::ComputeAmount() {
  const auto flat = static_cast<float>(GetSkillDamageBase());
  const float scaled = damage * GetSkillDamageBouns();
  const float bonus = 1 + FromPercent(bouns);

  if (DamageType() == FightDamageType::Hp) {
    damage = flat + scaled * bonus;
  } else if (DamageType() == FightDamageType::Mp) {
    damage = flat + scaled;
  } else {
    const float balance = 1 + attacker.DamageBouns() - target.DamageReduction();
    damage = std::max(1.0f, (flat + scaled) * bonus * balance);
  }

  isCrit = isCrit || CheckCrit();
  if (isCrit) damage *= kCritFactor + FromPercent(critBouns);
  hurt = ToInt(damage);
}

int FightAttackData::GetSkillDamageBase() const {
  // Without a row this and the factor are both 0, so such a hit comes to the floor of 1 before any
  // crit.
  return info && !damageId.empty() ? AtLevel(info->damage, level) : 0;
}

float FightAttackData::GetSkillDamageBouns() const {
  return info && !damageId.empty() ? Ratio(AtLevel(info->bouns, level), kFactorUnit) : 0;
}

void FightAttackData::TriggerBefore(TriggerType forAttacker, TriggerType forTarget) {
  attacker.TriggerEffect(forAttacker, this);
  TriggerOwnBox(forAttacker);
  target.TriggerEffect(forTarget, this);
}

void FightAttackData::TriggerAfter(TriggerType forAttacker, TriggerType forTarget) {
  // The box reacts before the attacker's other effects here, but after them in TriggerBefore.
  TriggerOwnBox(forAttacker);
  attacker.TriggerEffect(forAttacker, this);
  target.TriggerEffect(forTarget, this);
}

}  // namespace velkor
