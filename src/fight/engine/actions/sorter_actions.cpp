// The actions that order the targets and keep the first few. Equal targets keep their order.

#include <algorithm>

#include "fight/engine/actions/fight_effect_action.h"
#include "fight/engine/roles/fight_role.h"
#include "platform/core/random.h"

namespace velkor {
namespace {

struct SorterAction : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  template <class Key>
  void Sort(bool ascending, Key key) const {
    std::ranges::stable_sort(Targets(), [&](const FightRole* a, const FightRole* b) {
      return ascending ? key(*a) < key(*b) : key(*b) < key(*a);
    });
  }

  /// Sorts when parameter 0 is 0 or 1, of which `ascendingMode` puts the least first.
  template <class Key>
  void SortByMode(int ascendingMode, Key key) const {
    const int mode = GetConstant(0);
    if (mode == 0 || mode == 1) Sort(mode == ascendingMode, key);
  }
};

/// By hp ratio rising (0) or falling (1), or by hp rising (2) or falling (3). A cap of 0 keeps
/// nobody.
struct FightEffectActionFilterTargetHpSort : SorterAction {
  using SorterAction::SorterAction;

  bool Execute() override {
    const int mode = GetConstant(0);
    if (mode == 2 || mode == 3) {
      Sort(mode == 2, [](const FightRole& role) { return role.hp; });
    } else {
      Sort(mode != 1, [](const FightRole& role) {
        return role.HpMax() == 0 ? 0 : Ratio(role.hp, role.HpMax());
      });
    }
    KeepFirst(Targets(), GetValue(1));
    return true;
  }
};

/// Nearest (0) or farthest (1) first. A cap of 0 keeps everybody.
struct FightEffectActionFilterTargetDistanceSort : SorterAction {
  using SorterAction::SorterAction;

  bool Execute() override {
    SortByMode(0, [&](const FightRole& role) { return Role().DistanceTo(role); });
    if (const int cap = GetValue(1); cap > 0) KeepFirst(Targets(), cap);
    return true;
  }
};

/// Lowest (0) or highest (1) attack first. A cap of 0 keeps nobody.
struct FightEffectActionSortTargetAttack : SorterAction {
  using SorterAction::SorterAction;

  bool Execute() override {
    if (Targets().empty()) return false;
    SortByMode(0, [](const FightRole& role) { return role.AttackPower(); });
    KeepFirst(Targets(), GetValue(1));
    return true;
  }
};

/// Highest (0) or lowest (1) defense first. A cap of 0 keeps nobody.
struct FightEffectActionSortTargetDefent : SorterAction {
  using SorterAction::SorterAction;

  bool Execute() override {
    SortByMode(1, [](const FightRole& role) { return role.Defense(); });
    KeepFirst(Targets(), GetValue(1));
    return true;
  }
};

/// Shuffles. A cap of 0 keeps everybody.
struct FightEffectActionFilterTargetRandom : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    if (Targets().empty()) return false;
    for (auto next = Targets().begin(); next != Targets().end(); ++next) {
      const auto drawn = next + Random::Range(0, static_cast<int>(Targets().end() - next));
      std::rotate(next, drawn, drawn + 1);
    }
    if (const int cap = GetValue(0); cap > 0) KeepFirst(Targets(), cap);
    return true;
  }
};

}  // namespace

ActionKinds SorterActions() {
  using enum FightEffectActionType;
  return {
      ActionKind::Of<FightEffectActionFilterTargetHpSort>(FilterTargetHpSort),
      ActionKind::Of<FightEffectActionFilterTargetDistanceSort>(FilterTargetDistanceSort),
      ActionKind::Of<FightEffectActionSortTargetAttack>(SortTargetAttack),
      ActionKind::Of<FightEffectActionSortTargetDefent>(SortTargetDefent),
      ActionKind::Of<FightEffectActionFilterTargetRandom>(FilterTargetRandom),
  };
}

}  // namespace velkor
