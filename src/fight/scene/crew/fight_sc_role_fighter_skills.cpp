/*
 * Turns the stages of an attack or skill into sound, effects and animation. SkillCast puts its
 * effect under the fighter itself and goes on to ShowSkill0 or ShowSkill2 for the two types that
 * have a pose. SkillDone and AttackShow put theirs under the battlefield's rootRole, so
 * battlefield must be set by then. A close-up changes the fighter's layer and size, and
 * ResetHightShowwing, called by name, puts both back.
 */
#include "fight/scene/crew/fight_sc_role_fighter.h"
#include "fight/scene/fight_3d.h"
#include "fight/scene/fight_sc_battlefield.h"
#include "frame/load/load_tools.h"
#include "frame/pools/object_in_pool_base.h"
#include "platform/animation/animator/animator.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/scene/layers.h"
#include "platform/tween/tweens.h"

namespace velkor {
namespace {

constexpr char kUsualLayer[] = "FightObject";
/// The one that the close-up camera draws.
constexpr char kCloseUpLayer[] = "FightRoleHight";
constexpr float kCloseUpSeconds = 1;
constexpr float kCloseUpSize = 1.5f;
constexpr float kGrowSeconds = 0.2f;

/// For every skill but a main one.
constexpr float kMinorSkillVolume = 0.3f;
/// A target within this distance along z is straight ahead.
constexpr float kSameRow = 0.5f;

int DirectionOf(float distanceInZ) {
  // The limit itself still counts as straight ahead: 0.5 gives 0, 1.2 gives 1 and -1.2 gives -1.
  if (distanceInZ > kSameRow) return 1;
  return distanceInZ < -kSameRow ? -1 : 0;
}

}  // namespace

void FightSCRoleFighter::AttackShow(const FightDamageInfo& damageInfo, float /*time*/,
                                    float timeExecute, bool /*isHit*/, FightSCRole& target) {
  PlayEffect(damageInfo.Resources, battlefield->rootRole->Owner(), MakeTargets({target}),
             timeExecute);
}

void FightSCRoleFighter::SkillCast(const FightSkillInfo& skillInfo, const FightTargets& targets) {
  PlayAudioClip(skillInfo.MagicEffectSound, 1);
  isSkillCasting = true;
  LoadEffectGameobject(skillInfo.MagicEffect, [this, targets](const EffectItem& item) {
    LoadTools::SetParent(item->itemObj, Owner());
    // An effect that arrives during a close-up takes the layer the fighter has at that moment; one
    // that is there before it is changed along with the fighter by ShowSkill0. The parent is set
    // before StartPlayer because an effect's SetData expects it to be in place.
    ChangeLayer(item->itemObj->GetTransform(), Owner().Layer());
    StartPlayer(item, targets);
  });

  if (skillInfo.Type == SkillType::Main) ShowSkill0(targets);
  if (skillInfo.Type == SkillType::BasicAttack) ShowSkill2(targets);
}

void FightSCRoleFighter::SkillDone(const FightSkillInfo& skillInfo, const FightTargets& targets) {
  PlayAudioClip(skillInfo.ResourcesSound,
                skillInfo.Type == SkillType::Main ? 1 : kMinorSkillVolume);
  PlayEffect(skillInfo.Resources, battlefield->rootRole->Owner(), targets);
}

void FightSCRoleFighter::ShowSkill0(const FightTargets& targets) {
  FinishMotion();
  const Ref<FightSCRole> target = FirstTarget(targets);
  // A skill aimed at the caster itself keeps its facing; FaceTowards would compare equal x values
  // and turn it left.
  if (target && target.Get() != this) FaceTowards(*target);

  if (isPlayer) {
    // The camera takes an end time and CallLater a delay, so both describe the same second.
    Fight3D::instance->OpenSkillCamera(Time::Now() + kCloseUpSeconds);
    ChangeLayer(GetTransform(), Layers::Named(kCloseUpLayer));
    CallLater("ResetHightShowwing", kCloseUpSeconds);
    Grow(kCloseUpSize);
  }
  PlayAnimator("castSkill");
}

void FightSCRoleFighter::ShowSkill2(const FightTargets& targets) {
  const Ref<FightSCRole> target = FirstTarget(targets);
  if (!target) return;

  FinishMotion();
  FaceTowards(*target);
  const Vector3 distance = target->GetTransform().Position() - GetTransform().Position();
  // Set before the attack state starts. FinishMotion has already run, so the distance is measured
  // from where the fighter came to rest.
  animator->SetInt("direction", DirectionOf(distance.z));
  PlayAnimator("attack");
}

void FightSCRoleFighter::ResetHightShowwing() {
  ChangeLayer(GetTransform(), Layers::Named(kUsualLayer));
  Grow(1);
}

void FightSCRoleFighter::ChangeLayer(Transform& transform, int layer) {
  LoadTools::ChangeLayer(transform.Owner(), layer);
}

void FightSCRoleFighter::Grow(float size) {
  // Facing left, a size of 1.5 gives (-1.5, 1.5, 1.5); a positive x would turn the fighter round.
  const Vector3 scale{FacesRight() ? size : -size, size, size};
  Tweens::Scale(skeletonAnimator->GetTransform(), scale, kGrowSeconds);
}

}  // namespace velkor
