/*
 * Keeps a buff's duration, stacks and use count. Advance measures progress towards the next due
 * interval and RestartInterval begins a new one. Both Trigger overloads count uses, which IsUsedUp
 * compares with the row's limit.
 */
#include "fight/engine/effects/fight_buff.h"

namespace velkor {

FightBuff::FightBuff(FightRole& caster, FightRole& carrier, int level,
                     std::shared_ptr<const FightBuffInfo> row, float timeCreate)
    : FightAttackDataBase(caster, carrier, level, DamageSourceType::Buff),
      info(std::move(row)),
      fightEffectBox(info->effectIds, level, caster, &carrier, DamageSourceType::Buff),
      timeDuration(FromMilliseconds(AtLevel(info->duration, level))),
      timeCreate(timeCreate) {}

bool FightBuff::StackBuff(const FightBuff& newBuff) {
  // A stack on a buff that is being removed would never have its attribute taken back.
  if (info->stack <= 0 || isLost) return false;

  // The duration is renewed even at full stacks, where the call still returns false.
  timeCreate = newBuff.timeCreate;
  if (stack >= info->stack) return false;

  countExecute = 0;
  // With a limit of 3, going from 1 to 2 raises nothing, and going from 2 to 3 raises BuffStack.
  if (++stack >= info->stack) TriggerOwnBox(TriggerType::BuffStack);
  return true;
}

bool FightBuff::Advance(float now) {
  // A timed buff recalculates this from the clock, so 1.5 s after timeExecute gives 1500; the
  // others add 1 per call.
  interval =
      CheckTrigger(TriggerType::Time) ? FloorToInt((now - timeExecute) * 1000) : interval + 1;
  return interval >= info->interval;
}

void FightBuff::RestartInterval(float now) {
  timeExecute = now;
  interval = 0;
}

void FightBuff::Trigger() {
  fightEffectBox.Trigger(TriggerType::Buff, nullptr, TriggerSpace::OwnBox);
  ++countExecute;
}

void FightBuff::Trigger(TriggerType type, FightAttackDataBase* something) {
  if (fightEffectBox.Trigger(type, something, TriggerSpace::Role)) ++countExecute;
}

}  // namespace velkor
