#pragma once

#include "fight/engine/effects/fight_effect_box.h"

namespace velkor {

/// A skill of a role. It has no cool-down: attacks are paced by attack speed, casts by mp.
class FightSkill {
 public:
  FightSkill(FightRole& role, std::shared_ptr<const FightSkillInfo> row, int level)
      : info(std::move(row)),
        fightEffectBox(info->effectIds, level, role, &role,
                       info->Type == SkillType::BasicAttack ? DamageSourceType::Attack
                                                            : DamageSourceType::Skill) {}

  /// Whether one of its effects ran.
  bool Trigger(TriggerType type, FightAttackDataBase* something) {
    return active && fightEffectBox.Trigger(type, something, TriggerSpace::Role);
  }

  const std::shared_ptr<const FightSkillInfo> info;
  FightEffectBox fightEffectBox;
  bool active = true;
};

}  // namespace velkor
