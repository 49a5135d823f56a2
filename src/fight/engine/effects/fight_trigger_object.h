#pragma once

#include <map>

#include "fight/engine/effects/fight_effect_box.h"
#include "fight/engine/roles/live_list.h"

namespace velkor {

/// Effect boxes filed under the trigger of their main effect, to raise an event among boxes that
/// share no role. It does not own them.
class FightTriggerObject {
 public:
  void EffectBoxAdd(FightEffectBox& box) {
    if (box.MainEffect()) dicEffectBox[box.MainEffect()->effectInfo->trigger].Add(&box);
  }

  void EffectBoxRemove(const FightEffectBox& box) {
    if (box.MainEffect()) dicEffectBox[box.MainEffect()->effectInfo->trigger].Remove(&box);
  }

  void EffectTrigger(TriggerType type, FightAttackDataBase* something) {
    dicEffectBox[type].ForEach(
        [&](FightEffectBox& box) { box.Trigger(type, something, TriggerSpace::Role); });
  }

 private:
  std::map<TriggerType, LiveList<FightEffectBox>> dicEffectBox;
};

}  // namespace velkor
