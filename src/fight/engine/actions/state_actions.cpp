// The actions that give and take buffs, auras and shields.

#include "fight/engine/actions/fight_effect_action.h"
#include "fight/engine/battle_composite.h"
#include "fight/engine/effects/fight_aura.h"
#include "fight/engine/effects/fight_buff.h"
#include "fight/engine/effects/fight_shield.h"
#include "fight/engine/fight_store.h"
#include "fight/engine/roles/fight_role.h"
#include "platform/core/log.h"

namespace velkor {
namespace {

/// Each aura can cover every role, so it is their sum that slows a fight. This many let each of 32
/// fighters put one on all 32.
constexpr size_t kMaxAurasOnField = 1024;

struct FightEffectActionBuffAdd : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    const auto row = Role().store.tables.GetBuffInfo(GetKey(0), effect.level);
    if (!row) {
      Log::Error("not find buff:{}", GetKey(0));
      return false;
    }
    for (FightRole* target : Targets()) {
      target->BuffAdd(
          Role().Composite().Make<FightBuff>(Role(), *target, effect.level, row, Role().Time()));
    }
    return true;
  }
};

struct FightEffectActionBuffRemove : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    const std::string& buffId = GetKey(0);
    for (FightRole* target : Targets()) {
      target->BuffRemove(buffId);
    }
    return true;
  }
};

/// Removes the buffs that came from the role's enemies.
struct FightEffectActionBuffClear : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    for (FightRole* target : Targets()) {
      target->BuffClear(Role().teamId);
    }
    return true;
  }
};

/// Each target holds an aura of its own, but all of them spread from the role.
struct FightEffectActionAuraAdd : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    const auto row = Role().store.tables.GetAruaInfo(GetKey(0));
    if (!row) {
      Log::Error("not find aura:{}", GetKey(0));
      return false;
    }
    for (FightRole* target : Targets()) {
      RequireRoom(target->AuraCount(), "auras");
      RequireRoom(target->battleField->AuraCount(), "auras on the battlefield", kMaxAurasOnField);
      target->AuraAdd(
          Role().Composite().Make<FightAura>(Role(), *target, row, effect.level, Role().Time()));
    }
    return true;
  }
};

struct FightEffectActionAuraRemove : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    const std::string& auraId = GetKey(0);
    for (FightRole* target : Targets()) {
      target->AuraRemove(auraId);
    }
    return true;
  }
};

struct FightEffectActionShieldAdd : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    const auto row = Role().store.tables.dicShieldInfo.Find(GetKey(0));
    if (!row) return false;
    for (FightRole* target : Targets()) {
      if (!target->IsDead()) target->ShieldAdd(Role().ShieldCreate(*target, row, effect.level));
    }
    return true;
  }
};

/// Strengthens the shield whose creation triggered the effect, by a percentage.
struct FightEffectActionShieldBouns : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    auto* shield = dynamic_cast<FightShield*>(effect.triggerData);
    if (!shield) return false;
    Increase(shield->sheild, PercentCeil(GetConstant(0), shield->sheild));
    return true;
  }
};

}  // namespace

ActionKinds StateActions() {
  using enum FightEffectActionType;
  return {
      ActionKind::Of<FightEffectActionBuffAdd>(BuffAdd),
      ActionKind::Of<FightEffectActionBuffRemove>(BuffRemove),
      ActionKind::Of<FightEffectActionBuffClear>(BuffClear),
      ActionKind::Of<FightEffectActionAuraAdd>(AuraAdd),
      ActionKind::Of<FightEffectActionAuraRemove>(AuraRemove),
      ActionKind::Of<FightEffectActionShieldAdd>(ShieldAdd),
      ActionKind::Of<FightEffectActionShieldBouns>(ShieldBouns),
  };
}

}  // namespace velkor
