#pragma once

#include "fight/scene/attacks/fight_sc_attack.h"

// The effects that travel from the attacker towards the first target.

namespace velkor {

/// Homes in on its target and arrives when the attack lands. Its content waits out the delay at the
/// attacker, and sinks from where the template holds it to the target's feet.
class FightSCAttackArrow : public FightSCAttack {
 public:
  static void Describe(TypeBuilder<FightSCAttackArrow>& type);

  void SetData(const EffectItem& item, FightSCRole& source, const FightTargets& targets,
               float dieTime, float speed) override;

 private:
  void OnFrame() override;

  Vector3 startPosition;
  Vector3 startContentPosition;
};

/// Flies straight on at a steady speed, through its target and beyond.
class FightSCAttackLine : public FightSCAttack {
 public:
  static void Describe(TypeBuilder<FightSCAttackLine>& type);

  void SetData(const EffectItem& item, FightSCRole& source, const FightTargets& targets,
               float dieTime, float pace) override;

  float speed = 0;  ///< World units a second.

 private:
  void OnFrame() override;

  Vector3 vet3;  ///< The unit direction.
};

}  // namespace velkor
