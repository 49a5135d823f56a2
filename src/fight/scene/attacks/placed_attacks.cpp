/*
 * Places effects by calling the base SetData first, which stores the attacker, targets and times,
 * and then setting their transform. Two kinds sit on the first target, one of them turned with the
 * blow, and share an OnFrame that can hold a fixed height. Another moves up to the origin of its
 * parent's parent, and the last copies the attacker's facing.
 */
#include "fight/scene/attacks/placed_attacks.h"

#include "fight/scene/crew/fight_sc_role_fighter.h"
#include "fight/scene/fight_3d.h"
#include "platform/core/type_builder.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

constexpr Vector3 kTurnedRound{0, 180, 0};

}  // namespace

void FightSCAttackHit::Describe(TypeBuilder<FightSCAttackHit>& type) {
  type.Base<FightSCAttack>()
      .Field<&FightSCAttackHit::needSetParent>("needSetParent", Stored)
      .Field<&FightSCAttackHit::lockY>("lockY", Stored)
      .Field<&FightSCAttackHit::lockYNum>("lockYNum", Stored);
}

void FightSCAttackHit::SetData(const EffectItem& item, FightSCRole& source,
                               const FightTargets& targets, float dieTime, float speed) {
  FightSCAttack::SetData(item, source, targets, dieTime, speed);
  LastUntilLanding();
  if (const Ref<FightSCRole> target = FirstTarget(targets)) {
    MoveTo(*target);
    if (needSetParent) GetTransform().SetParent(target->GetTransform());
  }
}

void FightSCAttackHit::OnFrame() {
  FightSCAttack::OnFrame();
  if (!lockY) return;
  const Vector3 position = GetTransform().Position();
  // Comes after the base, whose Die may move the effect to the target; a parent may also have
  // carried it since the last frame. With lockYNum 0, a place of (2, 2.5, 1) becomes (2, 0, 1).
  GetTransform().SetPosition({position.x, lockYNum, position.z});
}

void FightSCAttackHitDirection::Describe(TypeBuilder<FightSCAttackHitDirection>& type) {
  type.Base<FightSCAttackHit>();
}

void FightSCAttackHitDirection::SetData(const EffectItem& item, FightSCRole& source,
                                        const FightTargets& targets, float dieTime, float speed) {
  FightSCAttackHit::SetData(item, source, targets, dieTime, speed);
  if (const Ref<FightSCRole> target = FirstTarget(targets)) {
    // From x 1 to x 4 the blow goes right and the effect is not turned; at equal x it counts as
    // going left. The angles are local, so they are set after the base may have given the effect a
    // new parent.
    const bool goesRight = source.GetTransform().Position().x < target->GetTransform().Position().x;
    GetTransform().SetLocalEulerAngles(goesRight ? Vector3() : kTurnedRound);
  }
}

void FightSCAttackDirection::Describe(TypeBuilder<FightSCAttackDirection>& type) {
  type.Base<FightSCAttack>();
}

void FightSCAttackDirection::SetData(const EffectItem& item, FightSCRole& source,
                                     const FightTargets& targets, float dieTime, float speed) {
  FightSCAttack::SetData(item, source, targets, dieTime, speed);
  Transform& self = GetTransform();
  if (source.teamId != Fight3D::instance->OwerId()) self.SetLocalEulerAngles(kTurnedRound);
  if (const Ref<Transform> parent = self.Parent()) self.SetParent(parent->Parent());
  // The position is local to the new parent, so this has to follow SetParent.
  self.SetLocalPosition({});
}

void FightSCAttackSameScale::Describe(TypeBuilder<FightSCAttackSameScale>& type) {
  type.Base<FightSCAttack>();
}

void FightSCAttackSameScale::SetData(const EffectItem& item, FightSCRole& source,
                                     const FightTargets& targets, float dieTime, float speed) {
  FightSCAttack::SetData(item, source, targets, dieTime, speed);
  MoveTo(source);
  const Ref<FightSCRoleFighter> fighter = attacker.As<FightSCRoleFighter>();
  // A source that is not a FightSCRoleFighter has no facing to copy and counts as unmirrored. The
  // scale is written in either case, which clears a mirroring left by an earlier use.
  const bool isMirrored = fighter && !fighter->FacesRight();
  GetTransform().SetLocalScale({isMirrored ? -1.0f : 1.0f, 1, 1});
}

}  // namespace velkor
