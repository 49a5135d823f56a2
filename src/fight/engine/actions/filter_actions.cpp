// The actions that drop the targets which fail a test. Mode 0 keeps those for which the test holds
// and any other mode the rest, unless an action says otherwise.

#include "fight/engine/actions/fight_effect_action.h"
#include "fight/engine/roles/fight_role.h"

namespace velkor {
namespace {

struct FilterAction : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  /// False when nobody is left.
  template <class Test>
  bool Keep(int mode, Test test) const {
    std::erase_if(Targets(), [&](const FightRole* target) { return test(*target) != (mode == 0); });
    return !Targets().empty();
  }
};

/// By having a skill. Passes even when nobody is left.
struct FightEffectActionFilterTargetSkill : FilterAction {
  using FilterAction::FilterAction;

  bool Execute() override {
    const std::string& skillId = GetKey(0);
    Keep(GetConstant(0), [&](const FightRole& role) { return role.GetSkill(skillId) != nullptr; });
    return true;
  }
};

/// By hit points, as a percentage or as a number.
struct FightEffectActionFilterTargetHpCompare : FilterAction {
  using FilterAction::FilterAction;

  bool Execute() override {
    const Bound bound{GetConstant(0)};
    const int value = GetValue(1);
    return Keep(0, [&](const FightRole& role) { return !IsBeyond(role, bound, value); });
  }

  enum class Bound { AtMostPercent = 0, AtLeastPercent = 1, AtMost = 2, AtLeast = 3 };

  static bool IsBeyond(const FightRole& role, Bound bound, int value) {
    switch (bound) {
      case Bound::AtMostPercent:
        return Ratio(role.hp, role.HpMax()) > FromPercent(value);
      case Bound::AtLeastPercent:
        return Ratio(role.hp, role.HpMax()) < FromPercent(value);
      case Bound::AtMost:
        return role.hp > value;
      case Bound::AtLeast:
        return role.hp < value;
    }
    return false;
  }
};

/// By having a tag. A mode other than 0 and 1 keeps everybody.
struct FightEffectActionFilterTag : FilterAction {
  using FilterAction::FilterAction;

  bool Execute() override {
    const std::string& tag = GetKey(0);
    const int mode = GetConstant(0);
    if (mode != 0 && mode != 1) return !Targets().empty();
    return Keep(mode, [&](const FightRole& role) { return role.TagHas(tag); });
  }
};

/// By having been deployed in a column.
struct FightEffectActionFilterTargetCol : FilterAction {
  using FilterAction::FilterAction;

  bool Execute() override {
    return Keep(GetConstant(1),
                [&](const FightRole& role) { return role.SiteCol() == GetConstant(0); });
  }
};

/// By having been deployed in the role's column, on either side.
struct FightEffectActionFilterSameCol : FilterAction {
  using FilterAction::FilterAction;

  bool Execute() override {
    return Keep(GetConstant(0),
                [&](const FightRole& role) { return role.SiteCol() == Role().SiteCol(); });
  }
};

/// By an attack range of at most (mode 0) or at least a value.
struct FightEffectActionFilterRange : FilterAction {
  using FilterAction::FilterAction;

  bool Execute() override {
    const int range = GetValue(0);
    const bool atMost = GetValue(1) == 0;
    return Keep(0, [&](const FightRole& role) {
      return atMost ? role.Range() <= range : role.Range() >= range;
    });
  }
};

/// By standing in their own half.
struct FightEffectActionFilterPositionZone : FilterAction {
  using FilterAction::FilterAction;

  bool Execute() override {
    return Keep(GetConstant(0), [](const FightRole& role) { return role.IsMyZone(); });
  }
};

/// By standing so many columns from the centre line.
struct FightEffectActionFilterPositionZoneCol : FilterAction {
  using FilterAction::FilterAction;

  bool Execute() override {
    return Keep(GetConstant(1),
                [&](const FightRole& role) { return role.PositionZoneCol() == GetConstant(0); });
  }
};

// These two have no code, and keep everybody.

struct FightEffectActionFilterTargetEffect : FightEffectAction {
  using FightEffectAction::FightEffectAction;
};

struct FightEffectActionFilterTargetProfession : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Check(const FightRole& /*attacker*/, const FightRole& /*target*/) const { return true; }
};

}  // namespace

ActionKinds FilterActions() {
  using enum FightEffectActionType;
  return {
      ActionKind::Of<FightEffectActionFilterTargetSkill>(FilterTargetSkill),
      ActionKind::Of<FightEffectActionFilterTargetHpCompare>(FilterTargetHpCompare),
      ActionKind::Of<FightEffectActionFilterTag>(FilterTag),
      ActionKind::Of<FightEffectActionFilterTargetCol>(FilterTargetCol),
      ActionKind::Of<FightEffectActionFilterSameCol>(FilterSameCol),
      ActionKind::Of<FightEffectActionFilterRange>(FilterRange),
      ActionKind::Of<FightEffectActionFilterPositionZone>(FilterPositionZone),
      ActionKind::Of<FightEffectActionFilterPositionZoneCol>(FilterPositionZoneCol),
  };
}

}  // namespace velkor
