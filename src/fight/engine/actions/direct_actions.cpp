// The actions that change the targets' numbers at once, with no attack in between.

#include "fight/engine/actions/fight_effect_action.h"
#include "fight/engine/roles/fight_role.h"

namespace velkor {
namespace {

/// Changes an attribute for good.
struct FightEffectActionAttributeChange : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    const std::string& attr = GetKey(0);
    const int value = GetValue(0);
    for (FightRole* target : Targets()) {
      target->AttrChange(attr, value);
    }
    return true;
  }
};

/// Adds to or takes from a status counter.
struct FightEffectActionStatus : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    for (FightRole* target : Targets()) {
      target->StatusChange(RoleStatus{GetConstant(0)}, GetConstant(1));
    }
    return true;
  }
};

/// Adds a percentage of the target's maximum hp to its attack.
struct FightEffectActionHpToAttack : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    const float share = FromPercent(GetValue(0));
    for (FightRole* target : Targets()) {
      target->AttrChange("attack", ToInt(share * static_cast<float>(target->HpMax())));
    }
    return true;
  }
};

/// Cures up to a percentage of the maximum hp.
struct FightEffectActionHpLock : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    const int64_t percent = GetValue(0);
    for (FightRole* target : Targets()) {
      const int64_t lacking = percent * target->HpMax() / 100 - target->hp;
      if (lacking > 0) target->DoCure(Saturate(lacking), false, DamageSourceType::Skill);
    }
    return true;
  }
};

/// Kills, whatever the hit points and statuses.
struct FightEffectActionKill : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    for (FightRole* target : Targets()) {
      target->Die();
    }
    return true;
  }
};

}  // namespace

ActionKinds DirectActions() {
  using enum FightEffectActionType;
  return {
      ActionKind::Of<FightEffectActionAttributeChange>(AttributeChange),
      ActionKind::Of<FightEffectActionStatus>(Status),
      ActionKind::Of<FightEffectActionHpToAttack>(HpToAttack),
      ActionKind::Of<FightEffectActionHpLock>(HpLock),
      ActionKind::Of<FightEffectActionKill>(Kill),
  };
}

}  // namespace velkor
