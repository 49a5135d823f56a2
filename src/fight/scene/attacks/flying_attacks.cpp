/*
 * Both effects start at the attacker and are moved in OnFrame after the base has updated the
 * times. The arrow interpolates between its start and the target's present position, and so
 * follows a target that moves. The line fixes its direction in SetData and adds a step to its
 * position each frame.
 */
#include "fight/scene/attacks/flying_attacks.h"

#include "platform/core/type_builder.h"
#include "platform/scene/transform.h"

namespace velkor {

void FightSCAttackArrow::Describe(TypeBuilder<FightSCAttackArrow>& type) {
  type.Base<FightSCAttack>();
}

void FightSCAttackArrow::SetData(const EffectItem& item, FightSCRole& source,
                                 const FightTargets& targets, float dieTime, float speed) {
  FightSCAttack::SetData(item, source, targets, dieTime, speed);
  LastUntilLanding();
  MoveTo(source);
  startPosition = GetTransform().Position();
  if (objContent) startContentPosition = objContent->GetTransform().LocalPosition();
  if (const Ref<FightSCRole> target = FirstTarget(targets)) {
    GetTransform().LookAt(target->GetTransform().Position());
  }
}

void FightSCAttackArrow::OnFrame() {
  FightSCAttack::OnFrame();
  // The base may just have ended the effect through ReturnPool, which empties the list; going on
  // would return it a second time.
  if (listTargets->empty()) return;
  const Ref<FightSCRole> target = FirstTarget(listTargets);
  if (!target) return ReturnPool();

  const float flight = lifeTime - timeDelayContent;
  // With a life of 0.8 and a delay of 0.3 the flight takes 0.5, so at 0.55 progress is 0.5. A
  // delay as long as the life counts as arrived, which avoids dividing by zero.
  const float progress = flight > 0 ? (timePass - timeDelayContent) / flight : 1;
  if (objContent && objContent->IsActive()) {
    objContent->GetTransform().SetLocalPosition(Lerp(startContentPosition, Vector3(), progress));
  }
  if (timePass >= timeDelayContent) {
    const Vector3 goal = target->GetTransform().Position();
    GetTransform().SetPosition(Lerp(startPosition, goal, progress));
    GetTransform().LookAt(goal);
  }
}

void FightSCAttackLine::Describe(TypeBuilder<FightSCAttackLine>& type) {
  type.Base<FightSCAttack>().Field<&FightSCAttackLine::speed>("speed", Stored);
}

void FightSCAttackLine::SetData(const EffectItem& item, FightSCRole& source,
                                const FightTargets& targets, float dieTime, float pace) {
  FightSCAttack::SetData(item, source, targets, dieTime, pace);
  MoveTo(source);
  // Without a target the direction stays zero, and the effect stays where it began.
  vet3 = {};
  if (const Ref<FightSCRole> target = FirstTarget(targets)) {
    const Vector3 goal = target->GetTransform().Position();
    vet3 = (goal - GetTransform().Position()).Normalized();
    GetTransform().LookAt(goal);
  }
}

void FightSCAttackLine::OnFrame() {
  FightSCAttack::OnFrame();
  GetTransform().SetPosition(GetTransform().Position() + vet3 * speed * timeDelta);
}

}  // namespace velkor
