/*
 * Runs the life of a pooled effect on the fight clock. SetData stamps the start and turns the
 * effect on, OnFrame measures the time since that stamp and calls Die when the life is over, and
 * Die either returns the effect at once or shows the hit part first. ReturnPool ends each run with
 * OnInitEffect, which puts the content back in its place and hides the hit part for the next use.
 */
#include "fight/scene/attacks/fight_sc_attack.h"

#include "fight/scene/fight_3d.h"
#include "frame/pools/object_in_pool_base.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/core/type_builder.h"

namespace velkor {
namespace {

constexpr float kShortestLife = 0.02f;

}  // namespace

void FightSCAttack::Describe(TypeBuilder<FightSCAttack>& type) {
  type.Base<Component>()
      .Field<&FightSCAttack::lifeTime>("lifeTime", Stored)
      .Field<&FightSCAttack::objContent>("objContent", Stored)
      .Field<&FightSCAttack::timeDelayContent>("timeDelayContent", Stored)
      .Field<&FightSCAttack::objHit>("objHit", Stored)
      .Field<&FightSCAttack::hitTime>("hitTime", Stored)
      .Field<&FightSCAttack::listSkeleton>("listSkeleton", Stored)
      .Method<&FightSCAttack::ReturnPool>("ReturnPool", Named);
}

void FightSCAttack::OnWake() {
  mLocalTimeDelayContent = timeDelayContent;
  if (objContent) mContentPosition = objContent->GetTransform().LocalPosition();
  OnInitEffect();
}

void FightSCAttack::OnInitEffect() {
  if (objContent) {
    objContent->GetTransform().SetLocalPosition(mContentPosition);
    // With no delay the content is left as it is here, even if Linger has hidden it; OnFrame shows
    // it once the clock has passed the start.
    if (mLocalTimeDelayContent > 0) objContent->SetActive(false);
  }
  if (objHit) objHit->SetActive(false);
}

void FightSCAttack::SetData(const EffectItem& item, FightSCRole& source,
                            const FightTargets& targets, float dieTime, float speed) {
  poolObj = item;
  attacker = source;
  listTargets = targets;
  timeCreate = timeLastFrame = Fight3D::Now();
  timeDie = dieTime;
  timeDelayContent /= speed;
  lifeTime = std::max(kShortestLife, lifeTime);
  timeScale = speed;
  for (const Ref<SkeletonAnimation> skeleton : listSkeleton) {
    if (skeleton && speed != 1) skeleton->timeScale = speed;
  }
  isActive = true;
}

void FightSCAttack::OnFrame() {
  if (!isActive) return;

  const float now = Fight3D::Now();
  timeDelta = now - timeLastFrame;
  timeLastFrame = now;
  timePass = now - timeCreate;
  if (objContent && now > timeCreate + timeDelayContent) objContent->SetActive(true);
  if (timePass > lifeTime) {
    isActive = false;
    Die();
  }
}

void FightSCAttack::Die() {
  if (!objHit) return ReturnPool();
  if (const Ref<FightSCRole> target = FirstTarget(listTargets)) MoveTo(*target);
  Linger(objHit);
}

void FightSCAttack::ReturnPool() {
  // Neither may outlast an early return, and so end the next use of the object.
  isActive = false;
  CancelCalls();

  attacker = nullptr;
  listTargets->clear();
  OnInitEffect();
  if (!poolObj) return Destroy(Owner());
  poolObj->ReturnToPool();
}

void FightSCAttack::LastUntilLanding() {
  // With a landing at 12.5 and a start at 12 the life is 0.5. A dieTime of 0 gives -12, which the
  // floor turns into 0.02. Both times are stored by SetData, so this has to come after it.
  lifeTime = std::max(kShortestLife, timeDie - timeCreate);
}

void FightSCAttack::Linger(Ref<SceneObject> part) {
  if (objContent) objContent->SetActive(false);
  if (part) part->SetActive(true);
  // The call is made by name, so the string must match the one in Describe.
  CallLater("ReturnPool", hitTime);
}

void FightSCAttack::MoveTo(const FightSCRole& actor) {
  GetTransform().SetPosition(actor.GetTransform().Position());
}

}  // namespace velkor
