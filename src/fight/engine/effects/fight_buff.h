#pragma once

#include "fight/engine/effects/fight_attack_data.h"
#include "fight/engine/effects/fight_effect_box.h"

namespace velkor {

/// What a caster (`attacker`) has put on a carrier (`target`) for a while: an attribute change,
/// periodic damage, effects, or any mix of them. The carrier adds, advances and removes it.
class FightBuff : public FightAttackDataBase {
 public:
  FightBuff(FightRole& caster, FightRole& carrier, int level,
            std::shared_ptr<const FightBuffInfo> row, float timeCreate);

  /// For each stack.
  int AttrValue() const { return AtLevel(info->attrValue, level); }
  float TimeEnd() const { return timeCreate + timeDuration; }
  bool IsExpired(float now) const { return timeDuration > 0 && now > TimeEnd(); }
  bool IsUsedUp() const { return info->count > 0 && countExecute >= info->count; }

  /// Renews the duration; true if there was room for another stack as well.
  bool StackBuff(const FightBuff& newBuff);

  /// Whether its interval is counted in events of that kind.
  bool CheckTrigger(TriggerType type) const { return info->trigger == type; }

  /// Counts one such event; true when the interval has come due.
  bool Advance(float now);
  void RestartInterval(float now);

  /// Runs the effects of its interval, which counts as a use.
  void Trigger();

  /// Hears an event of its carrier. Reacting counts as a use.
  void Trigger(TriggerType type, FightAttackDataBase* something);

  void TriggerAdded() { TriggerOwnBox(TriggerType::BuffAdded); }
  void TriggerRemoved() { TriggerOwnBox(TriggerType::BuffRemoved); }

  const std::shared_ptr<const FightBuffInfo> info;
  int stack = 1;
  bool isLost = false;  ///< Set as its removal begins.

 private:
  void TriggerOwnBox(TriggerType type) { fightEffectBox.Trigger(type, this, TriggerSpace::OwnBox); }

  FightEffectBox fightEffectBox;
  const float timeDuration;
  float timeCreate;
  float timeExecute = 0;  ///< Starts at 0, so a timed buff comes due at its first step.
  int interval = 0;       ///< Milliseconds or events since it last came due.
  int countExecute = 0;
};

}  // namespace velkor
