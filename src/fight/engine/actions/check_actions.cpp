// The actions that stop the chain unless a test holds. They leave the targets alone, and a test of
// every target holds when there is none.

#include <algorithm>
#include <set>

#include "fight/engine/actions/fight_effect_action.h"
#include "fight/engine/effects/fight_attack_data.h"
#include "fight/engine/roles/fight_role.h"

namespace velkor {
namespace {

/// Fewer than the threshold in mode 0, else more. Never as many.
bool CountPasses(int64_t count, int threshold, int mode) {
  return mode == 0 ? count < threshold : count > threshold;
}

/// The number of targets with a tag.
struct FightEffectActionCheckTagNum : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    const std::string& tag = GetKey(0);
    const auto hasTag = [&](const FightRole* role) { return role->TagHas(tag); };
    return CountPasses(std::ranges::count_if(Targets(), hasTag), GetValue(0), GetConstant(1));
  }
};

/// The number of different tags of a type (0: any) among the targets.
struct FightEffectActionCheckTagKindNum : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    const int type = GetConstant(0);
    std::set<std::string_view> names;
    for (const FightRole* target : Targets()) {
      for (const FightTagData& tag : target->listTags) {
        if (type == 0 || tag.type == type) names.insert(tag.name);
      }
    }
    return CountPasses(std::ssize(names), GetValue(1), GetValue(2));
  }
};

/// The number of targets.
struct FightEffectActionCheckTargetNum : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    return CountPasses(std::ssize(Targets()), GetValue(0), GetConstant(1));
  }
};

/// The number of targets deployed in a column.
struct FightEffectActionCheckColNum : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    const int64_t count = std::ranges::count(Targets(), GetConstant(0), &FightRole::SiteCol);
    return CountPasses(count, GetConstant(1), GetConstant(2));
  }
};

/// Every target stands in (mode 0) or outside its own half.
struct FightEffectActionCheckZone : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    const bool wanted = GetConstant(0) == 0;
    return std::ranges::all_of(Targets(),
                               [&](const FightRole* role) { return role->IsMyZone() == wanted; });
  }
};

/// Every target has (mode 0) or lacks a status.
struct FightEffectActionCheckStatus : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    const RoleStatus status{GetConstant(0)};
    const bool wanted = GetConstant(1) == 0;
    return std::ranges::all_of(
        Targets(), [&](const FightRole* role) { return role->StatusCheck(status) == wanted; });
  }
};

/// Every target's gauge is at most (mode 0) or at least a value: 0 for empty, 1 for full.
struct FightEffectActionCheckMp : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    const auto threshold = static_cast<float>(GetValue(0));
    const bool atMost = GetConstant(1) == 0;
    return std::ranges::all_of(Targets(), [&](const FightRole* role) {
      const float filled = Ratio(role->mp, role->MpMax());
      return atMost ? filled <= threshold : filled >= threshold;
    });
  }
};

/// The triggering attack is of a damage type.
struct FightEffectActionCheckDamageType : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    const FightAttackData* attack = TriggeringAttack();
    return attack && attack->DamageType() == FightDamageType{GetConstant(0)};
  }
};

}  // namespace

ActionKinds CheckActions() {
  using enum FightEffectActionType;
  return {
      ActionKind::Of<FightEffectActionCheckTagNum>(CheckTagNum),
      ActionKind::Of<FightEffectActionCheckTagKindNum>(CheckTagKindNum),
      ActionKind::Of<FightEffectActionCheckTargetNum>(CheckTargetNum),
      ActionKind::Of<FightEffectActionCheckColNum>(CheckColNum),
      ActionKind::Of<FightEffectActionCheckZone>(CheckZone),
      ActionKind::Of<FightEffectActionCheckStatus>(CheckStatus),
      ActionKind::Of<FightEffectActionCheckMp>(CheckMp),
      ActionKind::Of<FightEffectActionCheckDamageType>(CheckDamageType),
  };
}

}  // namespace velkor
