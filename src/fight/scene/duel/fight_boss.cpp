/*
 * Plays a boss's animations on its main skeleton and its further ones together, and passes cast
 * skills on to its role in the rules. CreateComposite makes that role, so a cast before it is only
 * an animation. When an animation that does not loop ends, each skeleton goes back to its idle by
 * its own handler.
 */
#include "fight/scene/duel/fight_boss.h"

#include <algorithm>

#include "fight/engine/duel/role_kinds.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/core/type_builder.h"

namespace velkor {

void FightBossAnimation::Describe(TypeBuilder<FightBossAnimation>& type) {
  type.Base<Component>().Field<&FightBossAnimation::idle>("idle", Stored);
}

void FightBossAnimation::OnWake() {
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  _skeletonAnimation->completed.Subscribe(*this, [this](const CompletedAnimation& completed) {
    // A loop reports completion at the end of a round too, so without this check it would be cut
    // off there.
    if (!completed.loop && completed.name != idle) PlayAnimation(idle, true);
  });
}

void FightBossAnimation::PlayAnimation(const std::string& action, bool loop) {
  // A part that has never been shown has not found its skeleton yet.
  if (_skeletonAnimation) _skeletonAnimation->SetAnimation(0, action, loop);
}

void FightBoss::Describe(TypeBuilder<FightBoss>& type) {
  type.Base<FightShipSpine>()
      .Field<&FightBoss::arrSkillId>("arrSkillId", Stored)
      .Field<&FightBoss::arrSkillAction>("arrSkillAction", Stored)
      .Field<&FightBoss::arrUseSkill>("arrUseSkill", Stored)
      .Field<&FightBoss::skillTime>("skillTime", Stored)
      .Field<&FightBoss::otherSkeleton>("otherSkeleton", Stored)
      .Method<&FightBoss::CastSkill>("CastSkill", Named);
}

void FightBoss::OnWake() {
  FightShipSpine::OnWake();
  // The base's OnWake finds the skeleton, so it has to run before this.
  _skeletonAnimation->completed.Subscribe(*this, &FightBoss::SkeletonCompleteHandler);
}

void FightBoss::OnStart() {
  FightShipSpine::OnStart();
  // The base has started the idle on the main skeleton only; this brings in the others.
  PlayAnimation(kIdle, true);
}

void FightBoss::SkeletonCompleteHandler(const CompletedAnimation& completed) {
  if (!completed.loop) FightShipSpine::SkeletonCompleteHandler(completed);
}

void FightBoss::PlayAnimation(const std::string& action, bool loop) {
  _skeletonAnimation->SetAnimation(0, action, loop);
  for (const Ref<FightBossAnimation> other : otherSkeleton) {
    if (other) other->PlayAnimation(action, loop);
  }
}

void FightBoss::CastSkill(const std::string& v) {
  Log::Info("CastSkill:{}", v);
  if (_fc) _fc->UseSkill(v);

  // An unknown id gives the size of arrSkillId, which fails the first test. With two ids but one
  // action, the second id gives 1, which is not below 1, so the skill is cast without an
  // animation.
  const auto index = std::ranges::find(arrSkillId, v) - arrSkillId.begin();
  if (index < std::ssize(arrSkillId) && index < std::ssize(arrSkillAction)) {
    PlayAnimation(arrSkillAction[index], false);
  }
}

std::shared_ptr<FightCompositeRole> FightBoss::CreateComposite(
    const std::string& id, const FightAttributionShip& attribute, const std::string& targetId,
    float hpBound) {
  // Shared with the caller; the boss keeps it for CastSkill, and a second call replaces it.
  _fc = std::make_shared<FightCompositeMonster>(id, attribute, targetId, hpBound);
  _fc->autoSkillClosed = true;
  _fc->weaponNum = 0;
  _fc->immuneDangerFire = true;
  _fc->immuneDangerLeaking = true;
  return _fc;
}

}  // namespace velkor
