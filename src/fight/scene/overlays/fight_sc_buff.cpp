/*
 * Ties a pooled effect to the actor who wears it, from SetData until ReturnPool gives the effect
 * back. The derived buff also swaps the wearer's model in between, so its two calls must pair up:
 * the first saves what the second restores.
 */
#include "fight/scene/overlays/fight_sc_buff.h"

#include "fight/scene/crew/fight_sc_role_fighter.h"
#include "frame/pools/object_in_pool_base.h"
#include "platform/core/type_builder.h"

namespace velkor {

void FightSCBuff::Describe(TypeBuilder<FightSCBuff>& type) {
  type.Base<Component>();
}

void FightSCBuff::SetData(const EffectItem& item, FightSCRole& wearer) {
  poolObj = item;
  target = wearer;
}

void FightSCBuff::ReturnPool() {
  target = nullptr;
  if (!poolObj) return Destroy(Owner());
  poolObj->ReturnToPool();
}

void FightSCBuffRoleResources::Describe(TypeBuilder<FightSCBuffRoleResources>& type) {
  type.Base<FightSCBuff>().Field<&FightSCBuffRoleResources::roleResource>("roleResource", Stored);
}

void FightSCBuffRoleResources::SetData(const EffectItem& item, FightSCRole& wearer) {
  FightSCBuff::SetData(item, wearer);
  if (const auto fighter = target.As<FightSCRoleFighter>()) {
    oldRoleResource = fighter->roleResource;
    fighter->LoadNpc(roleResource);
  }
}

void FightSCBuffRoleResources::ReturnPool() {
  // Runs before the base call, which empties `target`. After that the cast would find no fighter,
  // and the old model would not come back.
  if (const auto fighter = target.As<FightSCRoleFighter>()) fighter->LoadNpc(oldRoleResource);
  FightSCBuff::ReturnPool();
}

}  // namespace velkor
