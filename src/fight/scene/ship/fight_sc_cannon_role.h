#pragma once

#include "fight/scene/ship/fight_sc_cannon.h"

namespace velkor {

class Animator;
class Material;
class SkeletonAnimation;
class SkinnedMeshRenderer;
class UIFightWeapon;

/// A cannon station of the player's deck: a gun, its gunner and a reload ring. It is free until it
/// has a role id.
class FightSCCannonRole : public FightSCCannon {
 public:
  static void Describe(TypeBuilder<FightSCCannonRole>& type);

  /// Mans it with this model of the bundle "RoleNpc", or else with the stand-in.
  void LoadNpc(const std::string& npcAsset);
  /// Shows a shot without a ball, and starts the ring from it.
  void Fire(float time, float attackCd);

  void SkillCast(const FightSkillInfo& skillInfo, const FightTargets& targets) override;
  void AttackShow(const FightDamageInfo& damageInfo, float time, float timeExecute, bool isHit,
                  FightSCRole& target) override;
  void CannonEvent(velkor::CannonEvent eventType, float endTime) override;
  void CannonInfo(float lastFireTime, float fireCD) override;

  Ref<Animator> animator;  ///< The gun's: "fire", "broken" and "brokenStop".
  Ref<SkinnedMeshRenderer> skinnedMeshRenderer;
  Ref<Material> material;  ///< The red wash that the gun gets when it wakes.
  Ref<SceneObject> objFireEffectPosition;
  Ref<SkeletonAnimation> skeletonAnimator;
  Ref<Animator> roleAnimator;  ///< The gunner's: "fire1" waits, and "fire3" lights the fuse.
  Ref<UIFightWeapon> ui;

 private:
  void OnWake() override;
  void OnFrame() override;
  void ShowShot();

  bool isBroken = false;
  float roleState = 0;  ///< 0 after a shot; 1 once the gunner has lit the fuse for the next.
};

}  // namespace velkor
