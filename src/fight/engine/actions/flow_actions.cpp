// The actions that steer a chain: chances, jumps, waits and counters.

#include <utility>

#include "fight/engine/actions/fight_effect_action.h"
#include "fight/engine/effects/fight_attack_data.h"
#include "fight/engine/roles/fight_role.h"

namespace velkor {
namespace {

/// Passes with a chance in percent.
struct FightEffectActionProbability : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override { return RollPercent(GetValue(0)); }
};

/// Jumps to a position, at most so many times a run (0: without limit).
struct FightEffectActionToStep : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    const int step = GetValue(0);
    const int limit = GetValue(1);
    if (limit == 0 || num < limit) {
      effect.ToStep(step);
      ++num;
    }
    return true;
  }

  void Reset() override { num = 0; }

  int num = 0;
};

/// Pauses the chain by raising one of the effect's flags.
struct PauseAction : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Pause(bool& flag, int milliseconds) {
    endTime = Role().Time() + FromMilliseconds(milliseconds);
    raisedFlag = &flag;
    flag = true;
    return true;
  }

  void Update(float nowTime) override {
    if (!raisedFlag || nowTime < endTime) return;
    *std::exchange(raisedFlag, nullptr) = false;
    effect.DoNext();
  }

  float endTime = 0;
  bool* raisedFlag = nullptr;
};

/// Waits with the caster busy; losing control breaks the cast.
struct FightEffectActionChannelling : PauseAction {
  using PauseAction::PauseAction;

  bool Execute() override { return Pause(effect.isChannelling, GetConstant(0)); }
};

/// Waits while the role goes on with other things.
struct FightEffectActionTimeWait : PauseAction {
  using PauseAction::PauseAction;

  bool Execute() override { return Pause(effect.isWaiting, GetValue(0)); }
};

/// Passes so many times in the whole fight.
struct FightEffectActionRunTimes : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    if (hasNum >= GetConstant(0)) return false;
    ++hasNum;
    return true;
  }

  int hasNum = 0;
};

/// Passes every n-th time.
struct FightEffectActionCumulative : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    if (++count < GetValue(0)) return false;
    count = 0;
    return true;
  }

  int count = 0;
};

/// Tries the n actions that follow until one passes, and goes on after the last of them.
struct FightEffectActionOr : FightEffectAction {
  using FightEffectAction::FightEffectAction;

  bool Execute() override {
    const int64_t first = int64_t{info.step} + 1;
    const int64_t end = first + GetConstant(0);
    for (int64_t position = first; position < end; ++position) {
      if (!effect.ExecuteAction(position)) continue;
      effect.ToStep(end);
      return true;
    }
    return false;
  }
};

}  // namespace

ActionKinds FlowActions() {
  using enum FightEffectActionType;
  return {
      ActionKind::Of<FightEffectActionProbability>(Probability),
      ActionKind::Of<FightEffectActionToStep>(ToStep),
      ActionKind::Of<FightEffectActionChannelling>(Channelling),
      ActionKind::Of<FightEffectActionTimeWait>(TimeWait),
      ActionKind::Of<FightEffectActionRunTimes>(RunTimes),
      ActionKind::Of<FightEffectActionCumulative>(Cumulative),
      ActionKind::Of<FightEffectActionOr>(Or),
  };
}

}  // namespace velkor
