#pragma once

#include "fight/engine/effects/fight_attack_data.h"

namespace velkor {

/// Hit points that a creator (`attacker`) has lent a receiver (`target`). They are lost first.
class FightShield : public FightAttackDataBase {
 public:
  FightShield(float timeCreate, FightRole& creator, FightRole& receiver,
              std::shared_ptr<const FightShieldInfo> row, int level);

  /// Whether it is empty or its time is over.
  bool IsSpent(float now) const {
    return sheild <= 0 || now > timeCreate + FromMilliseconds(info->duration);
  }

  const std::shared_ptr<const FightShieldInfo> info;
  int sheild = 0;  ///< What it can still absorb.

 private:
  int BaseValue() const;

  const float timeCreate;
};

}  // namespace velkor
