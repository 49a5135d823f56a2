#pragma once

#include "fight/scene/fight_sc_role.h"

namespace velkor {

/// On the effect of a buff, shield or aura, which an actor wears for as long as that lasts.
class FightSCBuff : public Component {
 public:
  static void Describe(TypeBuilder<FightSCBuff>& type);

  virtual void SetData(const EffectItem& item, FightSCRole& wearer);
  virtual void Die() { ReturnPool(); }
  /// Destroys an effect that came from no pool.
  virtual void ReturnPool();

 protected:
  EffectItem poolObj;
  Ref<FightSCRole> target;
};

/// Turns a crew fighter into another model while it lasts. Other actors stay as they are.
class FightSCBuffRoleResources : public FightSCBuff {
 public:
  static void Describe(TypeBuilder<FightSCBuffRoleResources>& type);

  void SetData(const EffectItem& item, FightSCRole& wearer) override;
  void ReturnPool() override;

  std::string roleResource;

 private:
  std::string oldRoleResource;
};

}  // namespace velkor
