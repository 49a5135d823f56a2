// The actions that cast, teach, switch and extend skills.

#include "fight/engine/actions/fight_effect_action.h"
#include "fight/engine/roles/fight_role.h"
#include "fight/engine/roles/fight_skill.h"

namespace velkor {
namespace {

/// The role casts a skill, learning it if need be.
struct FightEffectActionSkillCast : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    Role().CastSkill(GetKey(0), effect.level);
    return true;
  }
};

/// The role casts a skill drawn from a list.
struct FightEffectActionSkillRandomCast : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    Role().CastSkill(DrawFromKey(0), effect.level);
    return true;
  }
};

/// Teaches every target a skill at a level (0: the effect's), even one that it has.
struct FightEffectActionSkillAdd : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    const std::string& skillId = GetKey(0);
    const int level = GetValue(0);
    for (FightRole* target : Targets()) {
      RequireRoom(target->SkillCount(), "skills");
      target->SkillAdd(skillId, level == 0 ? effect.level : level);
    }
    return true;
  }
};

/// Switches a skill of every target on (above 0) or off.
struct FightEffectActionSkillActive : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    const std::string& skillId = GetKey(0);
    for (FightRole* target : Targets()) {
      if (FightSkill* skill = target->GetSkill(skillId)) skill->active = GetConstant(0) > 0;
    }
    return true;
  }
};

/// Appends an effect to a skill of the role. It is triggered with that skill, but acts for this
/// effect's owner and at its level.
struct FightEffectActionSkillAddEffect : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    FightSkill* skill = Role().GetSkill(GetKey(0));
    if (!skill) return false;
    RequireRoom(skill->fightEffectBox.EffectCount(), "effects");
    return skill->fightEffectBox.AddEffect(GetKey(1), effect.box, effect.level);
  }
};

}  // namespace

ActionKinds SkillActions() {
  using enum FightEffectActionType;
  return {
      ActionKind::Of<FightEffectActionSkillCast>(SkillCast),
      ActionKind::Of<FightEffectActionSkillRandomCast>(SkillRandomCast),
      ActionKind::Of<FightEffectActionSkillAdd>(SkillAdd),
      ActionKind::Of<FightEffectActionSkillActive>(SkillActive),
      ActionKind::Of<FightEffectActionSkillAddEffect>(SkillAddEffect),
  };
}

}  // namespace velkor
