#pragma once

#include <vector>

#include "fight/scene/duel/fight_ship.h"

namespace velkor {

class Animator;
class SkeletonAnimation;

/// A giant octopus, whose role is a `FightCompositeBoss1`.
class FightMonsterOctopusSpine : public FightShip {
 public:
  static void Describe(TypeBuilder<FightMonsterOctopusSpine>& type);

  /// It faces the player, so its left is the art's right.
  void AttackLeft() { Strike("attack_R", "AttackLeftHit"); }
  void AttackRight() { Strike("attack_L", "AttackRightHit"); }
  /// Called as the tentacle lands, which does no harm.
  void AttackLeftHit() {}
  void AttackRightHit() {}

  void Fail() override;
  std::shared_ptr<FightCompositeRole> CreateComposite(const std::string& id,
                                                      const FightAttributionShip& attribute,
                                                      const std::string& targetId,
                                                      float hpBound) override;

  Ref<Animator> skeletonAnimation;  ///< Of its body.
  Ref<Animator> tentacleSkeletonAnimation;

 private:
  void Strike(const std::string& state, const std::string& hitMethod);
};

/// A shark with riders, and three cannons.
class FightMonsterSharkSpine : public FightShip {
 public:
  static void Describe(TypeBuilder<FightMonsterSharkSpine>& type);

  void Fail() override;
  std::shared_ptr<FightCompositeRole> CreateComposite(const std::string& id,
                                                      const FightAttributionShip& attribute,
                                                      const std::string& targetId,
                                                      float hpBound) override;

  std::vector<Ref<Animator>> listSoldier;
  Ref<SkeletonAnimation> skeletonAnimation;
};

}  // namespace velkor
