#pragma once

#include "fight/scene/ship/fight_sc_ship.h"

namespace velkor {

class FightSCMonsterInfo;

/// An enemy drawn as a flat skeleton, such as a sea monster. It carries no cannons, and its skill
/// effects are scenery that nothing moves or pools.
class FightSCShipSpine : public FightSCShip {
 public:
  static void Describe(TypeBuilder<FightSCShipSpine>& type);

  void SkillCast(const FightSkillInfo& skillInfo, const FightTargets& targets) override;
  void SkillDone(const FightSkillInfo& skillInfo, const FightTargets& targets) override;
  Vector3 GetHitPosition(bool isHit) override;
  Vector3 Fire(const std::string& cannonId, float time, float attackCd) override;

  Ref<Transform> rootShip;
  Ref<FightSCMonsterInfo> modelPosition;  ///< May be none.

 private:
  void OnStart() override;

  size_t index = 0;  ///< Of the point that `Fire` used last.
};

}  // namespace velkor
