/*
 * Turns attributes and random rolls into amounts of damage, repair and shield loss, and into hits,
 * crits and disasters. `DoSkillDamage` and `DoSkillRepair` work out an amount and pass it to
 * `DoDamage`, a repair as a negative one, so the limits on the hull are kept in one place. Most of
 * it is static; only the disasters of a ball and the time between shots read the state of the
 * duel, namely its clock and the two constants that `InitComposite` sets.
 */
#include <algorithm>

#include "fight/engine/duel/fight_composite.h"
#include "fight/engine/fight_math.h"
#include "platform/core/math.h"
#include "platform/core/random.h"

namespace velkor {
namespace {

constexpr int kLeakPosition = 0;
constexpr int kFirePosition = 1;

/// Armour that stops this much of an attack or more lets only a graze through.
constexpr float kGrazeThreshold = 0.9f;
constexpr float kGrazeShare = 0.1f;

// Keeps small amounts from vanishing, and also keeps the divisor of the armour formula above zero.
float AtLeastOne(float amount) {
  return std::max(1.0f, amount);
}

}  // namespace

int FightComposite::DoDamage(FightCompositeRole& target, float damage) {
  int hurt = ToInt(damage);
  // This comes before the shield, so an invincible ship does not use its shield up. Repairs are
  // negative here and skip both steps.
  if (hurt > 0 && target.attribute.invincible > 0) hurt = 0;
  if (hurt > 0 && target.shield > 0) {
    const int absorbed = std::min(hurt, target.shield);
    target.shield -= absorbed;
    hurt -= absorbed;
  }
  // Caps a repair at the missing hull: with 80 of 100 points, a damage of -50 becomes -20.
  if (hurt < 0) hurt = std::max(hurt, Saturate(int64_t{target.hp} - target.attribute.hp));

  Increase(target.hp, -int64_t{hurt});
  if (target.hp <= 0 && target.attribute.undead > 0) target.hp = 1;
  // Runs once the hull is up to date, and also for a repair or a hit that was wholly absorbed,
  // with a negative or zero `hurt`.
  target.DoTriggerHp("damageHurt", hurt);
  return hurt;
}

// `bouns` is a factor of the base, except for `Fixed`, where it is the amount itself and is not
// raised to 1. `None` and numbers outside the enum give 0.
float FightComposite::GetDamage(const FightCompositeRole& attacker,
                                const FightCompositeRole& target, DuelDamageBase type,
                                float bouns) {
  const auto times = [bouns](auto base) { return AtLeastOne(static_cast<float>(base) * bouns); };
  switch (type) {
    case DuelDamageBase::Shot:
      return times(GetDamage(attacker.GetBall(), target.attribute, target.attributeBase));
    case DuelDamageBase::AttackerHp:
      return times(attacker.hp);
    case DuelDamageBase::TargetHp:
      return times(target.hp);
    case DuelDamageBase::TargetMaxHp:
      return times(target.attribute.hp);
    case DuelDamageBase::Attack:
      return times(attacker.attribute.attack);
    case DuelDamageBase::Fixed:
      return bouns;
    case DuelDamageBase::None:
      break;
  }
  return 0;
}

float FightComposite::GetDamage(const FightAttributionBall& ball,
                                const FightAttributionShip& target,
                                const FightAttributionShip& targetBase) {
  // A share of the target's base hull, which neither armour nor damage reduction lowers.
  if (ball.damageHpMax > 0) return ball.damageHpMax * static_cast<float>(targetBase.hp);
  const float armor = ball.armorPiercing > 0 ? 0 : std::max(0.0f, target.armor);
  // Armour equal to the attack halves it: 100 against 100 gives 10000 / 200 = 50. An attack of 0
  // gives 0.
  const float raw = ball.attack * ball.attack / (AtLeastOne(ball.attack) + armor);
  return raw * (ball.damageBonus + 1 - target.damageReduction);
}

// A ball that must hit beats a target that must dodge. Otherwise hit and dodge are percentages: 95
// against 15 hits on rolls below 80.
bool FightComposite::CheckHit(const FightAttributionBall& ball,
                              const FightAttributionShip& target) {
  if (ball.mustHit > 0) return true;
  return target.dodgeMust <= 0 &&
         Random(0.0f, 100.0f) < static_cast<float>(ball.hit) - target.dodge;
}

bool FightComposite::CheckCrit(const FightAttributionBall& ball) {
  return ball.mustCrit > 0 || Random(0.0f, 1.0f) < FromPercent(ball.crit);
}

void FightComposite::DoSkillDamage(const FightCompositeRole& attacker,
                                   FightCompositeRole& skillTarget, DuelDamageBase type,
                                   float bouns, DuelDamageBase hurtMaxType, float hurtMaxValue) {
  float amount = GetDamage(attacker, skillTarget, type, bouns);
  // Stops a negative fixed amount here, since `DoDamage` would take it for a repair.
  if (amount <= 0) return;
  if (hurtMaxType != DuelDamageBase::None) {
    amount = std::min(amount, GetDamage(attacker, skillTarget, hurtMaxType, hurtMaxValue));
  }
  DoDamage(skillTarget, amount);
}

// The result is at least 1 even for an undamaged ship, where `DoDamage` then cuts it to 0. With an
// attack of 200, a proportion of 0.5 and 60 points missing, it is 60, not 100.
float FightComposite::GetRepair(const FightCompositeRole& role, DuelRepairBase repairType,
                                float repairProportion) {
  const auto missing = static_cast<float>(int64_t{role.attribute.hp} - role.hp);
  const auto shareOf = [&](float base) {
    return AtLeastOne(std::min(missing, base * repairProportion));
  };
  switch (repairType) {
    case DuelRepairBase::Attack:
      return shareOf(role.attribute.attack);
    case DuelRepairBase::MaxHp:
      return shareOf(static_cast<float>(role.attribute.hp));
    case DuelRepairBase::MissingHp:
      return shareOf(missing);
  }
  return 0;
}

void FightComposite::DoSkillRepair(const FightCompositeRole& /*attacker*/,
                                   FightCompositeRole& skillTarget,
                                   const FightEffectInfo_O& /*effectInfo*/,
                                   DuelRepairBase repairBaseType, float repairProportion) {
  const float amount = GetRepair(skillTarget, repairBaseType, repairProportion);
  if (amount > 0) DoDamage(skillTarget, -amount);
}

void FightComposite::DoBallEffect(const FightCompositeRole& /*attacker*/,
                                  FightCompositeRole& target, const FightAttributionBall& ball,
                                  int /*pos*/) const {
  if (ball.hitEffect.empty()) return;
  // One roll is enough, as a ball names a single effect. The rate is a fraction and the defence a
  // percentage: 0.3 against 10 strikes on rolls below 0.2.
  const float roll = Random(0.0f, 1.0f);
  const auto strikes = [&](const char* type, int defense) {
    return ball.hitEffect == type && roll < ball.hitEffectRate - FromPercent(defense);
  };
  // `AddDanger` still has the last word: it drops the disaster if the ship is immune or the place
  // is taken.
  const auto add = [&](int pos) {
    target.AddDanger(ball.hitEffect, pos, _time, _time + DisasterTime);
  };

  if (strikes(DangerType::kLeaking, target.attribute.leakingDefense)) {
    add(kLeakPosition);
  } else if (strikes(DangerType::kFire, target.attribute.fireDefense)) {
    add(kFirePosition);
  } else if (strikes(DangerType::kSailor, target.attribute.sailorDefense)) {
    add(Random(0, FightCompositeWeapon::kSlots));
  }
}

void FightComposite::InitComposite(float basespace, float shootspeed_firespace) {
  BASESPACE = basespace;
  SHOOTSPEED_FIRESPACE = shootspeed_firespace;
}

// The constants are in milliseconds, hence the division: with the defaults, a rate of 1000 gives
// (3000 + 3000) / 1000 = 6 seconds. `fireRate` is a divisor and must be above 0.
float FightComposite::CalculateShipAttackSpeed(int fireRate) const {
  return (BASESPACE + Round(SHOOTSPEED_FIRESPACE / static_cast<float>(fireRate))) / 1000;
}

float FightComposite::CalculateShipDodge(float /*speed*/, float dodge) {
  return dodge * 0.01f;
}

float FightComposite::CalculateShipCrit(int crit) {
  return static_cast<float>(crit) * 0.01f;
}

int FightComposite::CalculateShipDamage(int ownAttack, int ownPenetrate, int enemyShield,
                                        int /*cannonDamage*/) {
  const int64_t shield = int64_t{enemyShield} - ownPenetrate;
  const auto attack = static_cast<float>(ownAttack);
  // For an attack of 100 the graze starts at a remaining shield of 90 and gives 1 + 10 = 11. A
  // shield of 89 also lets 100 - 89 = 11 through, so the two cases meet without a jump.
  if (attack * kGrazeThreshold <= static_cast<float>(shield)) {
    return ToInt(1 + attack * kGrazeShare);
  }
  // Penetration beyond the shield adds nothing, as a negative remainder counts as 0.
  return Saturate(ownAttack - std::max<int64_t>(shield, 0));
}

// The argument types pick the overload, so a roll for a fraction must pass `0.0f, 1.0f`; with `0,
// 1` it would be whole and always 0.
float FightComposite::Random(float min, float max) {
  return Random::Range(min, max);
}

int FightComposite::Random(int min, int max) {
  return Random::Range(min, max);
}

}  // namespace velkor
