#pragma once

#include "fight/scene/attacks/fight_sc_attack.h"

// The effects that are put somewhere at their start, and stay. Templates are drawn facing right.

namespace velkor {

/// At the first target, until the attack lands.
class FightSCAttackHit : public FightSCAttack {
 public:
  static void Describe(TypeBuilder<FightSCAttackHit>& type);

  void SetData(const EffectItem& item, FightSCRole& source, const FightTargets& targets,
               float dieTime, float speed) override;

  bool needSetParent = false;  ///< It follows the target.
  bool lockY = false;          ///< It stays at the world height `lockYNum`, even so.
  float lockYNum = 0;

 private:
  void OnFrame() override;
};

/// The same, turned the way the blow goes.
class FightSCAttackHitDirection : public FightSCAttackHit {
 public:
  static void Describe(TypeBuilder<FightSCAttackHitDirection>& type);

  void SetData(const EffectItem& item, FightSCRole& source, const FightTargets& targets,
               float dieTime, float speed) override;
};

/// Sweeps a whole side: it leaves its parent for the origin of the next one up, and is turned round
/// when it is the enemy's.
class FightSCAttackDirection : public FightSCAttack {
 public:
  static void Describe(TypeBuilder<FightSCAttackDirection>& type);

  void SetData(const EffectItem& item, FightSCRole& source, const FightTargets& targets,
               float dieTime, float speed) override;
};

/// At the attacker, mirrored as that is.
class FightSCAttackSameScale : public FightSCAttack {
 public:
  static void Describe(TypeBuilder<FightSCAttackSameScale>& type);

  void SetData(const EffectItem& item, FightSCRole& source, const FightTargets& targets,
               float dieTime, float speed) override;
};

}  // namespace velkor
