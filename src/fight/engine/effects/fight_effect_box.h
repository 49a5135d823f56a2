#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fight/engine/effects/fight_effect.h"

namespace velkor {

/// The effects of one skill, buff or aura. The first is the main effect: only it is resumed after
/// a wait, and its targets are the ones reported.
class FightEffectBox {
 public:
  /// An id that the table lacks is logged and left out.
  FightEffectBox(const std::vector<std::string>& effectIds, int level, FightRole& attacker,
                 FightRole* lodger, DamageSourceType damageSourceType);

  FightEffectBox(const FightEffectBox&) = delete;
  FightEffectBox& operator=(const FightEffectBox&) = delete;

  /// Appends an effect that acts on behalf of `owner`, as a rule this box. False, and logged, when
  /// the table lacks the id.
  bool AddEffect(const std::string& effectId, FightEffectBox& owner, int level);

  /// Runs the effects bound to that trigger and space; true if one was not stopped.
  bool Trigger(TriggerType type, FightAttackDataBase* something, TriggerSpace space);

  void Update(float nowTime) {
    if (NeedUpdating()) MainEffect()->Update(nowTime);
  }

  /// Drops the rest of a channelled cast.
  void Break();

  /// Hands an attack of one of its effects to the role, which lands or queues it.
  void AddAttackData(FightAttackData& data);

  FightEffect* MainEffect() const { return listEffect.empty() ? nullptr : listEffect[0].get(); }
  FightEffect* GetEffect(TriggerType type) const;
  size_t EffectCount() const { return listEffect.size(); }
  bool NeedUpdating() const { return MainEffect() && MainEffect()->NeedUpdating(); }
  bool IsChannelling() const { return MainEffect() && MainEffect()->isChannelling; }
  std::vector<std::string> GetEffectTargetIds() const;

  FightRole& attacker;      ///< The role that the effects act for.
  FightRole* const lodger;  ///< The role that carries the skill or buff; null for an aura.
  const DamageSourceType damageSourceType;

 private:
  std::vector<std::unique_ptr<FightEffect>> listEffect;
};

}  // namespace velkor
