#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fight/engine/effects/fight_effect_box.h"
#include "platform/core/error.h"

namespace velkor {

/// A row that cannot be carried out. Its effect logs it and stops the run.
class BadEffectData : public Error {
 public:
  using Error::Error;
};

/// One link of an effect's chain. It is built once, with its effect, so its fields last from one
/// run to the next. The base class does nothing and passes.
class FightEffectAction {
 public:
  /// The action that the row's code names. An unknown code is logged and gives one that passes,
  /// which keeps the positions of the others.
  static std::unique_ptr<FightEffectAction> GetAction(const FightEffectActionInfo& info,
                                                      FightEffect& effect);

  FightEffectAction(const FightEffectActionInfo& info, FightEffect& effect)
      : info(info), effect(effect) {}
  virtual ~FightEffectAction() = default;

  /// At the start of every run.
  virtual void Reset() {}

  /// False stops the run.
  virtual bool Execute() { return true; }

  /// At every step for which the effect waits on this action.
  virtual void Update(float /*nowTime*/) {}

 protected:
  static constexpr size_t kMaxPile = 256;

  /// A parameter, at the effect's level if the row scales it. One that the row lacks is 0.
  int GetValue(size_t index) const;

  /// A parameter that is never scaled.
  int GetConstant(size_t index) const {
    return index < info.values.size() ? info.values[index] : 0;
  }

  /// Throws `BadEffectData` when the row lacks it.
  const std::string& GetKey(size_t index) const;

  /// One of the ","-separated ids of that key, drawn at random.
  std::string DrawFromKey(size_t index) const;

  FightRole& Role() const { return effect.box.attacker; }
  std::vector<FightRole*>& Targets() const { return effect.listTargets; }

  /// Null unless the effect was triggered by a hit, cure or mp gain.
  FightAttackData* TriggeringAttack() const;

  /// The role's search by parameters 0 (target type), 1 (range; 0 is its own) and 3 (range type),
  /// centred on the first target, else on itself.
  std::vector<FightRole*> SearchTargets() const;

  /// Cuts `roles` down to the first `cap`. A negative cap throws `BadEffectData`.
  static void KeepFirst(std::vector<FightRole*>& roles, int cap);

  /// Skills, effects and auras pile up with no limit in the rules, so data that doubles them would
  /// bring a fight to a halt. Throws `BadEffectData` when `count` of them are too many already.
  static void RequireRoom(size_t count, const char* what, size_t limit = kMaxPile);

  const FightEffectActionInfo& info;
  FightEffect& effect;
};

/// A line of the table from codes to action classes.
struct ActionKind {
  template <class Action>
  static constexpr ActionKind Of(FightEffectActionType code) {
    return {code, [](const FightEffectActionInfo& info, FightEffect& effect) {
              return std::unique_ptr<FightEffectAction>(new Action(info, effect));
            }};
  }

  FightEffectActionType code;
  std::unique_ptr<FightEffectAction> (*make)(const FightEffectActionInfo&, FightEffect&);
};

// Each family of actions has a source file in this folder, which lists its kinds.
using ActionKinds = std::vector<ActionKind>;
ActionKinds FlowActions();
ActionKinds FinderActions();
ActionKinds FilterActions();
ActionKinds SorterActions();
ActionKinds CheckActions();
ActionKinds AttackActions();
ActionKinds ModifierActions();
ActionKinds DirectActions();
ActionKinds StateActions();
ActionKinds SkillActions();
ActionKinds DeckActions();

}  // namespace velkor
