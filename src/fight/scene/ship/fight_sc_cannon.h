#pragma once

#include "fight/scene/fight_sc_role.h"
#include "platform/core/vector.h"

namespace velkor {

class FightSCShip;

/// A cannon without a look of its own, which fires from its ship's fire points. Times are on the
/// fight clock.
class FightSCCannon : public FightSCRole {
 public:
  static void Describe(TypeBuilder<FightSCCannon>& type);

  void AttackShow(const FightDamageInfo& damageInfo, float time, float timeExecute, bool isHit,
                  FightSCRole& target) override;

  /// It is out of action until `endTime`.
  virtual void CannonEvent(velkor::CannonEvent /*eventType*/, float /*endTime*/) {}
  /// It is in action, and fires every `fireCD` seconds.
  virtual void CannonInfo(float /*lastFireTime*/, float /*fireCD*/) {}

  Ref<FightSCShip> ship;

 protected:
  /// Sends an effect from a world position to the target: a ball, or any other player.
  void Launch(const std::string& effect, Vector3 from, FightSCRole& target, bool isHit,
              float timeExecute);
};

}  // namespace velkor
