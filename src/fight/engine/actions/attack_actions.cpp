// The actions that make attacks, cures and mp gains. These are handed to the role when the chain
// next pauses or ends.

#include "fight/engine/actions/fight_effect_action.h"
#include "fight/engine/battle_composite.h"
#include "fight/engine/effects/fight_buff.h"
#include "fight/engine/effects/fight_object.h"
#include "fight/engine/roles/fight_role.h"

namespace velkor {
namespace {

struct AttackAction : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  FightAttackData& AddAttack(FightRole& target, float time, const std::string& damageId,
                             DamageSourceType source) const {
    auto& attack = Role().Composite().Make<FightAttackData>(Role(), target, effect.level, time,
                                                            damageId, source, &effect.box);
    effect.AddAttackData(attack);
    return attack;
  }

  /// Lands after the milliseconds of parameter 0, and those of parameter 1 for each cell it flies.
  void Shoot(FightRole& target, const std::string& damageId) const {
    const float timePerCell = FromMilliseconds(GetConstant(1));
    float time = Role().Time() + FromMilliseconds(GetConstant(0));
    if (timePerCell > 0) time += timePerCell * static_cast<float>(Role().DistanceTo(target));
    AddAttack(target, time, damageId, effect.box.damageSourceType);
  }
};

/// Attacks every living target.
struct FightEffectActionAttack : AttackAction {
  using AttackAction::AttackAction;

  bool Execute() override {
    const std::string& damageId = GetKey(0);
    for (FightRole* target : Targets()) {
      if (!target->IsDead()) Shoot(*target, damageId);
    }
    return true;
  }
};

/// Attacks every target, dead or alive, each with a damage drawn from a list.
struct FightEffectActionAttackRandom : AttackAction {
  using AttackAction::AttackAction;

  bool Execute() override {
    for (FightRole* target : Targets()) {
      Shoot(*target, DrawFromKey(0));
    }
    return true;
  }
};

/// Searches for new targets and attacks the living ones, all at the same time.
struct FightEffectActionAreaAttack : AttackAction {
  using AttackAction::AttackAction;

  bool Execute() override {
    const std::string& damageId = GetKey(0);
    const float time = Role().Time() + FromMilliseconds(GetConstant(4));
    Targets() = SearchTargets();
    for (FightRole* target : Targets()) {
      if (!target->IsDead()) AddAttack(*target, time, damageId, DamageSourceType::Skill);
    }
    return true;
  }
};

/// Attacks each carrier of a buff with the damage of one hit for every so many stacks, up to a
/// limit.
struct FightEffectActionAttackByBuffCount : AttackAction {
  using AttackAction::AttackAction;

  bool Execute() override {
    const std::string& buffId = GetKey(0);
    const std::string& damageId = GetKey(1);
    const int stacksPerHit = std::max(1, GetValue(0));
    const int limit = GetValue(1);
    for (FightRole* target : Targets()) {
      const FightBuff* buff = target->BuffGet(buffId);
      const int hits = buff ? std::min(limit, buff->stack / stacksPerHit) : 0;
      if (hits <= 0) continue;
      AddAttack(*target, Role().Time(), damageId, DamageSourceType::Skill).Multiply(hits);
    }
    return true;
  }
};

/// Makes the attacks that the effect has not yet handed over critical.
struct FightEffectActionAttackCrit : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    for (FightAttackData* attack : effect.listAttackData) {
      attack->isCrit = true;
    }
    return true;
  }
};

/// The role makes its basic attack.
struct FightEffectActionRoleAttack : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    Role().Attack();
    return true;
  }
};

/// Drops a bomb where the first target stands.
struct FightEffectActionBomb : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    if (Targets().empty()) return false;
    Role().battleField->AddFightObject(std::make_unique<FightBombData>(
        Role(), GetKey(0), effect.level, GetValue(0), Targets().front()->position,
        FromMilliseconds(GetValue(1))));
    return true;
  }
};

}  // namespace

ActionKinds AttackActions() {
  using enum FightEffectActionType;
  return {
      ActionKind::Of<FightEffectActionAttack>(Attack),
      ActionKind::Of<FightEffectActionAttackRandom>(AttackRandom),
      ActionKind::Of<FightEffectActionAreaAttack>(AreaAttack),
      ActionKind::Of<FightEffectActionAttackByBuffCount>(AttackByBuffCount),
      ActionKind::Of<FightEffectActionAttackCrit>(AttackCrit),
      ActionKind::Of<FightEffectActionRoleAttack>(RoleAttack),
      ActionKind::Of<FightEffectActionBomb>(Bomb),
  };
}

}  // namespace velkor
