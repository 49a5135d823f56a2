// The actions that work on the attack which triggered their effect. Those that change its bonuses
// belong on a trigger before the damage is computed, those that use its hurt on one after.

#include "fight/engine/actions/fight_effect_action.h"
#include "fight/engine/effects/fight_buff.h"
#include "fight/engine/roles/fight_role.h"

namespace velkor {
namespace {

/// Stops the chain when it was not an attack that triggered it.
struct ModifierAction : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() final {
    FightAttackData* attack = TriggeringAttack();
    return attack && Modify(*attack);
  }

  virtual bool Modify(FightAttackData& attack) = 0;
};

float ShareOfHurt(const FightAttackData& attack, float share) {
  return share * static_cast<float>(attack.hurt);
}

void Reflect(const FightAttackData& attack, int percent, FightRole& victim) {
  victim.DoHurt(CeilToInt(ShareOfHurt(attack, FromPercent(percent))), false,
                DamageSourceType::Reflex, attack.DamageType());
}

/// Adds to its damage, its piercing and its critical chance and damage.
struct FightEffectActionAttackBouns : ModifierAction {
  using ModifierAction::ModifierAction;

  bool Modify(FightAttackData& attack) override {
    Increase(attack.bouns, GetValue(0));
    attack.physicalPiercing.Add({.destroy = GetValue(1), .penetration = GetValue(2)});
    attack.magicPiercing.Add({.destroy = GetValue(3), .penetration = GetValue(4)});
    Increase(attack.crit, GetValue(5));
    Increase(attack.critBouns, GetValue(6));
    return true;
  }
};

/// Adds a bonus for every so many stacks of a buff on each target.
struct FightEffectActionAttackBounsByBuffCount : ModifierAction {
  using ModifierAction::ModifierAction;

  bool Modify(FightAttackData& attack) override {
    const std::string& buffId = GetKey(0);
    const int stacksPerStep = std::max(1, GetValue(0));
    const int cap = GetValue(1);
    const int64_t bonusPerStep = GetValue(2);
    for (const FightRole* target : Targets()) {
      const FightBuff* buff = target->BuffGet(buffId);
      const int steps = buff ? buff->stack / stacksPerStep : 0;
      Increase(attack.bouns, bonusPerStep * (cap > 0 ? std::min(steps, cap) : steps));
    }
    return true;
  }
};

/// Adds a bonus that grows as the hp of its attacker (0) or target falls from an upper to a lower
/// percentage.
struct FightEffectActionAttackBounsByHp : ModifierAction {
  using ModifierAction::ModifierAction;

  bool Modify(FightAttackData& attack) override {
    const FightRole& role = GetConstant(0) == 0 ? attack.attacker : attack.target;
    const auto upper = static_cast<float>(GetValue(1));
    const auto lower = static_cast<float>(GetValue(2));
    if (upper == lower) throw BadEffectData("both hp bounds are {}", upper);

    const float percent = static_cast<float>(role.hp) * 100 / static_cast<float>(role.HpMax());
    const float aboveLower = std::max(0.0f, std::min(percent, upper) - lower);
    Increase(attack.bouns,
             CeilToInt((1 - aboveLower / (upper - lower)) * static_cast<float>(GetValue(3))));
    return true;
  }
};

/// Scales its hurt if its damage is at most (mode 0) or at least (mode 1) a percentage of the
/// target's maximum hp, and stops the chain if not.
struct FightEffectActionAttackBounsByDamageComHp : ModifierAction {
  using ModifierAction::ModifierAction;

  bool Modify(FightAttackData& attack) override {
    const float share = attack.damage / static_cast<float>(attack.target.HpMax());
    const float threshold = FromPercent(GetValue(0));
    const int mode = GetValue(1);
    if ((mode == 0 && share > threshold) || (mode == 1 && share < threshold)) return false;

    attack.hurt = FloorToInt(ShareOfHurt(attack, FromPercent(GetValue(2)) + 1));
    return true;
  }
};

/// Makes it leave at least a percentage of the maximum hp (mode 0), or at most so many hp (mode 1).
struct FightEffectActionFilterAttackHurt : ModifierAction {
  using ModifierAction::ModifierAction;

  bool Modify(FightAttackData& attack) override {
    const FightDamageType type = attack.DamageType();
    if (type == FightDamageType::Hp || type == FightDamageType::Mp) return false;

    const int mode = GetConstant(0);
    const int value = GetValue(1);
    const int64_t hp = attack.target.hp;
    if (mode == 0) {
      attack.hurt =
          std::min(attack.hurt, Saturate(hp - PercentFloor(value, attack.target.HpMax())));
    } else if (mode == 1) {
      attack.hurt = std::max(attack.hurt, Saturate(hp - value));
    }
    attack.hurt = std::max(0, attack.hurt);
    return true;
  }
};

/// The targets take a percentage of its hurt between them, in place of its own target.
struct FightEffectActionShareHurt : ModifierAction {
  using ModifierAction::ModifierAction;

  bool Modify(FightAttackData& attack) override {
    if (Targets().empty()) return false;

    const float share = FromPercent(GetValue(0));
    const int each = FloorToInt(ShareOfHurt(attack, share) / static_cast<float>(Targets().size()));
    for (FightRole* target : Targets()) {
      target->DoHurt(each, false, DamageSourceType::Share, attack.DamageType());
    }
    attack.hurt = std::max(0, FloorToInt(ShareOfHurt(attack, 1 - share)));
    return true;
  }
};

/// Its attacker takes a percentage of its hurt as well.
struct FightEffectActionDamageReflex : ModifierAction {
  using ModifierAction::ModifierAction;

  bool Modify(FightAttackData& attack) override {
    Reflect(attack, GetValue(0), attack.attacker);
    return true;
  }
};

/// Every target takes a percentage of its hurt as well.
struct FightEffectActionDamageRefraction : ModifierAction {
  using ModifierAction::ModifierAction;

  bool Modify(FightAttackData& attack) override {
    const int percent = GetValue(0);
    for (FightRole* target : Targets()) {
      Reflect(attack, percent, *target);
    }
    return !Targets().empty();
  }
};

}  // namespace

ActionKinds ModifierActions() {
  using enum FightEffectActionType;
  return {
      ActionKind::Of<FightEffectActionAttackBouns>(AttackBouns),
      ActionKind::Of<FightEffectActionAttackBounsByBuffCount>(AttackBounsByBuffCount),
      ActionKind::Of<FightEffectActionAttackBounsByHp>(AttackBounsByHp),
      ActionKind::Of<FightEffectActionAttackBounsByDamageComHp>(AttackBounsByDamageComHp),
      ActionKind::Of<FightEffectActionFilterAttackHurt>(FilterAttackHurt),
      ActionKind::Of<FightEffectActionShareHurt>(ShareHurt),
      ActionKind::Of<FightEffectActionDamageReflex>(DamageReflex),
      ActionKind::Of<FightEffectActionDamageRefraction>(DamageRefraction),
  };
}

}  // namespace velkor
