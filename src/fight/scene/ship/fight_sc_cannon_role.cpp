/*
 * Shows a cannon that has a model, a gunner and a ring of its own. Fire and AttackShow both play
 * the shot through ShowShot, CannonEvent takes the cannon out of action with an alert over it, and
 * CannonInfo brings it back. Between shots, the frame step watches the ring's time left to tell
 * when the gunner should light the fuse.
 */
#include "fight/scene/ship/fight_sc_cannon_role.h"

#include "fight/scene/crew_model.h"
#include "fight/scene/fight_3d.h"
#include "fight/scene/fight_bundles.h"
#include "fight/scene/ship/alerts/ui_fight_danger.h"
#include "fight/scene/ship/alerts/ui_fight_weapon.h"
#include "fight/scene/ship/ship_items.h"
#include "frame/load/load_tools.h"
#include "platform/animation/animator/animator.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace velkor {
namespace {

/// How long before a shot the gunner lights the fuse.
constexpr float kFuseTime = 1;

}  // namespace

void FightSCCannonRole::Describe(TypeBuilder<FightSCCannonRole>& type) {
  type.Base<FightSCCannon>()
      .Field<&FightSCCannonRole::animator>("animator", Stored)
      .Field<&FightSCCannonRole::skinnedMeshRenderer>("skinnedMeshRenderer", Stored)
      .Field<&FightSCCannonRole::objFireEffectPosition>("objFireEffectPosition", Stored)
      .Field<&FightSCCannonRole::skeletonAnimator>("skeletonAnimator", Stored)
      .Field<&FightSCCannonRole::roleAnimator>("roleAnimator", Stored)
      .Field<&FightSCCannonRole::ui>("ui", Stored);
}

void FightSCCannonRole::OnWake() {
  if (skinnedMeshRenderer) material = AddRedWash(*skinnedMeshRenderer);
  // The ring stays hidden until LoadNpc is called.
  ui->Owner().SetActive(false);
}

void FightSCCannonRole::LoadNpc(const std::string& npcAsset) {
  ui->Owner().SetActive(true);

  const bool exists = static_cast<bool>(LoadTools::LoadPrefab(FightBundle::kCrew, npcAsset));
  const std::string name = exists ? npcAsset : FightBundle::kStandInModel;
  const Ref<SceneObject> model = LoadTools::LoadPrefab(FightBundle::kCrew, name);
  if (!WearCrewModel(*skeletonAnimator, *roleAnimator, model, name)) {
    return Log::Error("the cannon {} has no gunner \"{}\"", roleId, npcAsset);
  }
  roleAnimator->Play("fire1");
}

void FightSCCannonRole::OnFrame() {
  // `roleState` is 0 while the fuse is still to be lit and 1 from then until ShowShot resets it,
  // so "fire3" starts once for each shot and not on every frame. Without a known shot time,
  // infinity keeps the gunner waiting. With 0.8 seconds left and a state of 0, he starts.
  if (roleState != 0 || ui->GetNextFireLeftTime().value_or(kInfinity) >= kFuseTime) return;
  roleState = 1;
  roleAnimator->Play("fire3");
}

void FightSCCannonRole::AttackShow(const FightDamageInfo& damageInfo, float /*time*/,
                                   float timeExecute, bool isHit, FightSCRole& target) {
  if (damageInfo.Resources.empty()) return;
  ShowShot();
  // Unlike the base class, which asks the ship for a fire position, this one fires from its own
  // muzzle.
  const Vector3 muzzle = objFireEffectPosition->GetTransform().Position();
  Launch(damageInfo.Resources, muzzle, target, isHit, timeExecute);
}

void FightSCCannonRole::Fire(float time, float attackCd) {
  ShowShot();
  // Starts the ring's count from this shot. AttackShow plays the same shot but leaves the ring's
  // times alone.
  ui->ShowFire(time, attackCd);
}

void FightSCCannonRole::ShowShot() {
  LoadFightItem(kMuzzleFlash, *objFireEffectPosition);
  animator->Play("fire");
  PlayAudioClip(Random::Range(0, 2) == 0 ? "SE_me_fire01" : "SE_me_fire02", 1);
  // Lets OnFrame light the fuse again for the next shot.
  roleState = 0;
}

void FightSCCannonRole::CannonEvent(velkor::CannonEvent eventType, float endTime) {
  ui->CannonEvent();
  const auto alert = FightAlert::Raise<UIFightDanger>("UIFightDanger", GetTransform().Position());
  // The team and cannon ids let the alert pick out the report that ends it. Without a template
  // there is no alert, but the rest still takes place.
  if (alert) alert->SetData(eventType, teamId, roleId, Fight3D::Now(), endTime);
  // Other faults change no animation here, so there is nothing for CannonInfo to undo after them.
  if (eventType != CannonEvent::CannonBroken) return;
  animator->Play("broken");
  isBroken = true;
}

void FightSCCannonRole::CannonInfo(float lastFireTime, float fireCD) {
  ui->ShowFire(lastFireTime, fireCD);
  // Reads and clears the flag in one step, so "brokenStop" plays once after a break, and not when
  // the cannon was merely empty or already in action.
  if (std::exchange(isBroken, false)) animator->Play("brokenStop");
}

void FightSCCannonRole::SkillCast(const FightSkillInfo& skillInfo, const FightTargets& targets) {
  FightSCCannon::SkillCast(skillInfo, targets);
  if (skillInfo.Type == SkillType::Gunnery) {
    // The effect goes on the cannon itself, whatever the skill's targets are.
    PlayEffect("Fireskill_xuli", Owner(), MakeTargets({this}));
  }
}

}  // namespace velkor
