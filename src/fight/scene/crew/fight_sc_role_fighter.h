#pragma once

#include <deque>

#include "fight/scene/fight_sc_role.h"
#include "frame/boot/delay_call.h"
#include "platform/core/vector.h"

namespace velkor {

class Animator;
class FightSCBattlefield;
class FightSCRoleUIInfo;
class SkeletonAnimation;
struct FightLabel;

/// A crew member or summon on a hex battlefield. Reports may reach it before its model and its bar
/// have arrived. Its controller has the states idle, attack, castSkill, fly, dizzy, die and win,
/// and the parameters "move" and "direction".
class FightSCRoleFighter : public FightSCRole {
 public:
  static void Describe(TypeBuilder<FightSCRoleFighter>& type);

  /// Asks for a model of the module "RoleNpc". Of several requests, the last one holds.
  void LoadNpc(const std::string& npcAsset);
  /// Puts on the model `roleResource`, which is none if it failed to load, and makes the bar.
  void LoadNpc(Ref<SceneObject> model);

  void SetHp(int value) override;
  void SetMp(int value) override;
  /// Ignored once it is dead.
  void PlayAnimator(const std::string& state) override;
  void BuffAdd(const FightBuffInfo& info) override;
  void BuffRemove(const FightBuffInfo& info) override;
  void ShowHurt(const FightReportRoleHurt& hurt) override;
  /// Changes wait their turn, so that their labels do not cover each other.
  void AttributeChange(const std::string& attr, int value) override;
  void AttributeChangeShow(const std::string& attr, int value);

  // fight_sc_role_fighter_motion.cpp

  bool FacesRight() const;
  void Face(bool right);
  /// To a local position; `time` is the seconds left of the move in the rules.
  void Move(Vector3 to, float time);
  void Jump(Vector3 to, float time);
  /// `stateNum` is above 0 while the status is in force.
  void StatusShow(RoleStatus state, int stateNum);
  void Die() override;
  /// Only hides it: the dead stay in the scene until that ends.
  void DoDestroy() { Owner().SetActive(false); }

  // fight_sc_role_fighter_skills.cpp

  void AttackShow(const FightDamageInfo& damageInfo, float time, float timeExecute, bool isHit,
                  FightSCRole& target) override;
  void SkillCast(const FightSkillInfo& skillInfo, const FightTargets& targets) override;
  void SkillDone(const FightSkillInfo& skillInfo, const FightTargets& targets) override;
  void SkillCastBreak() { isSkillCasting = false; }
  /// A main skill, for which the player's own fighters get a close-up.
  void ShowSkill0(const FightTargets& targets);
  /// A basic attack, aimed at the first target.
  void ShowSkill2(const FightTargets& targets);
  /// Ends the close-up.
  void ResetHightShowwing();
  /// Of the object and all below it.
  static void ChangeLayer(Transform& transform, int layer);

  Ref<SkeletonAnimation> skeletonAnimator;  ///< The sign of its x scale is the way it faces.
  Ref<Animator> animator;
  Ref<FightSCRoleUIInfo> ui;
  Ref<FightSCBattlefield> battlefield;
  std::string roleResource;
  bool loadNpcCompleted = false;
  bool isDie = false;
  bool isSkillCasting = false;

 private:
  void OnEnable() override;
  void OnDisable() override { ShowBar(false); }
  void OnFrame() override;

  void SetUpBar();
  void ShowBar(bool shown);
  void ShowNextFrame(FightLabel label);
  void RunDueCalls();

  void FaceTowards(const FightSCRole& other);
  void FinishMotion();
  void ShowFly(bool isFlying);
  void Grow(float size);

  std::deque<std::pair<std::string, int>> listAttrChange;
  std::vector<DelayCall> delayCalls;  ///< On the engine clock.
  std::map<RoleStatus, int> dicStatus;
};

}  // namespace velkor
