/*
 * Plays an effect built from several child players, pairing children with targets by index. Each
 * SetData runs the base version first, because the helpers read the targets, attacker and timings
 * from the members. HandToTarget then moves a child under its target or hides it, and StartChild
 * sets it going.
 */
#include "fight/scene/attacks/compound_attacks.h"

#include "frame/pools/object_in_pool_base.h"
#include "platform/core/type_builder.h"

namespace velkor {

void FightSCAttackCompound::Describe(TypeBuilder<FightSCAttackCompound>& type) {
  type.Base<FightSCAttack>().Field<&FightSCAttackCompound::listFightSCAttacks>("listFightSCAttacks",
                                                                               Stored);
}

bool FightSCAttackCompound::HandToTarget(size_t index) {
  Transform& child = listFightSCAttacks[index]->GetTransform();
  // Covers both a list shorter than the children and a target that no longer exists: with 3
  // children and 2 targets, child 2 is hidden.
  if (index >= listTargets->size() || !(*listTargets)[index]) {
    child.Owner().SetActive(false);
    return false;
  }
  child.SetParent((*listTargets)[index]->GetTransform());
  // After SetParent, so that zero means the target's own origin.
  child.SetLocalPosition({});
  return true;
}

void FightSCAttackCompound::StartChild(size_t index, const FightTargets& targets) {
  FightSCAttack& child = *listFightSCAttacks[index];
  // Without this check a player listed among its own children would start itself without end.
  if (!child.IsActive()) child.SetData(nullptr, *attacker, targets, timeDie, timeScale);
}

void FightSCAttackCompound::ReturnPool() {
  if (!poolObj) return Destroy(Owner());
  // Destroys the pooled object instead of handing it back, since its children may now sit under
  // other parents.
  poolObj->OnDestroy();
}

void FightSCAttackGroup::Describe(TypeBuilder<FightSCAttackGroup>& type) {
  type.Base<FightSCAttackCompound>().Field<&FightSCAttackGroup::needSetParent>("needSetParent",
                                                                               Stored);
}

void FightSCAttackGroup::SetData(const EffectItem& item, FightSCRole& source,
                                 const FightTargets& targets, float dieTime, float speed) {
  FightSCAttack::SetData(item, source, targets, dieTime, speed);
  for (size_t index = 0; index < listFightSCAttacks.size(); ++index) {
    // Without needSetParent the children stay where they are and all start, however few targets
    // there are.
    if (!needSetParent || HandToTarget(index)) StartChild(index, targets);
  }
}

void FightSCAttackSpawn::Describe(TypeBuilder<FightSCAttackSpawn>& type) {
  type.Base<FightSCAttackCompound>();
}

void FightSCAttackSpawn::SetData(const EffectItem& item, FightSCRole& source,
                                 const FightTargets& targets, float dieTime, float speed) {
  FightSCAttack::SetData(item, source, targets, dieTime, speed);
  for (size_t index = 0; index < listFightSCAttacks.size(); ++index) {
    // Indexing `targets` relies on HandToTarget having checked this index first. Targets beyond
    // the number of children get no effect.
    if (HandToTarget(index)) StartChild(index, MakeTargets({(*targets)[index]}));
  }
}

}  // namespace velkor
