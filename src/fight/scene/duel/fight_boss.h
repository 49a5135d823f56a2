#pragma once

#include "fight/scene/duel/fight_ship_spine.h"

namespace velkor {

class FightCompositeMonster;

/// A further skeleton of a boss, on this object, which plays along with it.
class FightBossAnimation : public Component {
 public:
  static void Describe(TypeBuilder<FightBossAnimation>& type);

  void PlayAnimation(const std::string& action, bool loop);

  std::string idle;  ///< What it returns to after an animation that does not loop.

 private:
  void OnWake() override;

  Ref<SkeletonAnimation> _skeletonAnimation;
};

/// A ship without cannons, whose animations cast its skills.
class FightBoss : public FightShipSpine {
 public:
  static void Describe(TypeBuilder<FightBoss>& type);

  /// On all its skeletons.
  void PlayAnimation(const std::string& action, bool loop);
  /// Casts the skill, if it has built its role, and plays the skill's animation, if it has one.
  void CastSkill(const std::string& v);
  /// A monster that plays no cards by itself, and neither burns nor leaks.
  std::shared_ptr<FightCompositeRole> CreateComposite(const std::string& id,
                                                      const FightAttributionShip& attribute,
                                                      const std::string& targetId,
                                                      float hpBound) override;

  /// Unlike a plain ship's, this one is subscribed, and lets a loop go on.
  void SkeletonCompleteHandler(const CompletedAnimation& completed);

  std::vector<std::string> arrSkillId;
  std::vector<std::string> arrSkillAction;  ///< The animation of each of those skills.
  std::vector<std::string> arrUseSkill;     ///< Templates may set this and the next; no effect.
  float skillTime = 0;
  std::vector<Ref<FightBossAnimation>> otherSkeleton;

 private:
  void OnWake() override;
  void OnStart() override;

  std::shared_ptr<FightCompositeMonster> _fc;
};

}  // namespace velkor
