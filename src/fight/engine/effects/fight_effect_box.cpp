/*
 * Builds effects from table rows and passes events to them. They are kept in the order of their
 * ids, so when the first id is unknown, the next one found becomes the main effect. Trigger
 * filters by space and leaves the trigger type and the running state to each effect.
 */
#include "fight/engine/effects/fight_effect_box.h"

#include "fight/engine/fight_store.h"
#include "fight/engine/roles/fight_role.h"
#include "platform/core/log.h"

namespace velkor {

FightEffectBox::FightEffectBox(const std::vector<std::string>& effectIds, int level,
                               FightRole& attacker, FightRole* lodger,
                               DamageSourceType damageSourceType)
    : attacker(attacker), lodger(lodger), damageSourceType(damageSourceType) {
  for (const std::string& effectId : effectIds) {
    AddEffect(effectId, *this, level);
  }
}

bool FightEffectBox::AddEffect(const std::string& effectId, FightEffectBox& owner, int level) {
  auto row = attacker.store.tables.dicEffectInfo.Find(effectId);
  if (!row) {
    Log::Error("not find effect {}", effectId);
    return false;
  }
  // This box owns the effect, but the effect keeps a reference to `owner` and acts through it, so
  // `owner` must live as long as the effect is used.
  listEffect.push_back(std::make_unique<FightEffect>(
      owner, std::move(row), attacker.store.tables.dicSkillEffectData.Find(effectId), level));
  return true;
}

bool FightEffectBox::Trigger(TriggerType type, FightAttackDataBase* something, TriggerSpace space) {
  bool hasRun = false;
  // By index: an effect may append another.
  for (size_t i = 0; i < listEffect.size(); ++i) {
    // The reference survives growth of the list, since the effects sit behind unique_ptrs. The
    // size is read anew each round, so an appended effect is visited in the same pass.
    FightEffect& effect = *listEffect[i];
    if (effect.effectInfo->space == space && effect.Trigger(type, something)) hasRun = true;
  }
  return hasRun;
}

void FightEffectBox::Break() {
  // A main effect that is waiting but not channelling is left to go on.
  if (IsChannelling()) MainEffect()->Break();
}

void FightEffectBox::AddAttackData(FightAttackData& data) {
  attacker.AddAttackData(data);
}

FightEffect* FightEffectBox::GetEffect(TriggerType type) const {
  for (const auto& effect : listEffect) {
    if (effect->effectInfo->trigger == type) return effect.get();
  }
  return nullptr;
}

std::vector<std::string> FightEffectBox::GetEffectTargetIds() const {
  return MainEffect() ? MainEffect()->GetTargetIds() : std::vector<std::string>();
}

}  // namespace velkor
