#pragma once

#include "fight/scene/attacks/fight_sc_attack.h"

namespace velkor {

/// An effect made of other players. Those move away and destroy themselves, so it is destroyed too
/// and never reused.
class FightSCAttackCompound : public FightSCAttack {
 public:
  static void Describe(TypeBuilder<FightSCAttackCompound>& type);

  std::vector<Ref<FightSCAttack>> listFightSCAttacks;

 protected:
  /// Puts the child with that index under the target with the same one. Without such a target it
  /// hides the child and answers false.
  bool HandToTarget(size_t index);
  /// Skips a child that is running, as one is that lists itself or a player above it.
  void StartChild(size_t index, const FightTargets& targets);

 private:
  void ReturnPool() override;
};

/// Starts each child with all the targets.
class FightSCAttackGroup : public FightSCAttackCompound {
 public:
  static void Describe(TypeBuilder<FightSCAttackGroup>& type);

  void SetData(const EffectItem& item, FightSCRole& source, const FightTargets& targets,
               float dieTime, float speed) override;

  bool needSetParent = false;  ///< Each child first moves under a target of its own.
};

/// Starts one child under each target, and with that target alone.
class FightSCAttackSpawn : public FightSCAttackCompound {
 public:
  static void Describe(TypeBuilder<FightSCAttackSpawn>& type);

  void SetData(const EffectItem& item, FightSCRole& source, const FightTargets& targets,
               float dieTime, float speed) override;
};

}  // namespace velkor
