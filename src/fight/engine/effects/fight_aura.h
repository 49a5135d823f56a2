#pragma once

#include <map>

#include "fight/engine/effects/fight_attack_data.h"
#include "fight/engine/effects/fight_effect_box.h"
#include "fight/engine/roles/live_list.h"

namespace velkor {

/// An area around a caster. The roles inside get its attribute change, and its effects hear their
/// events. It lasts for as long as its lodger holds it.
class FightAura {
 public:
  FightAura(FightRole& caster, FightRole& lodger, std::shared_ptr<const FightAuraInfo> row,
            int level, float timeCreate);

  int AttrValue() const { return AtLevel(info->attrValue, level); }

  /// Expires, or finds out who has come and gone.
  void Update(float nowTime);

  /// Ends it: everybody leaves, and nobody enters again.
  void Clear();
  bool HasEnded() const { return hasEnded; }

  /// Without `something`, its effects get data that names the caster and `role`.
  void Trigger(FightRole& role, TriggerType type, FightAttackDataBase* something = nullptr);

  const std::shared_ptr<const FightAuraInfo> info;

 private:
  /// Whom the aura covers now, in no particular order.
  std::vector<FightRole*> FindMembers() const;
  void AddTarget(FightRole& role);
  void RemoveTarget(FightRole& role);

  FightRole& attacker;
  FightRole& lodger;
  const int level;
  const float timeCreate;
  FightEffectBox fightEffectBox;
  LiveList<FightRole> listTarget;
  std::map<const FightRole*, FightAttackDataBase> triggerDataByRole;
  bool hasEnded = false;
};

}  // namespace velkor
