/*
 * Moves and turns a fighter by tweens. Position tweens run on the fighter's own transform, while
 * facing is the sign of the skeleton's x scale, so a fighter can turn without touching its motion.
 * A new motion first settles the one before it, through FinishMotion or, between two steps,
 * through Kill. The animator's "move" flag tells Move whether a step is still running.
 */
#include "fight/scene/crew/fight_sc_role_fighter.h"
#include "platform/animation/animator/animator.h"
#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/tween/tweens.h"

namespace velkor {
namespace {

using Axis = Tweens::Axis;

constexpr char kMoveParameter[] = "move";
/// A step outlasts the rules' move by this, so that the next one comes before the legs stop.
constexpr float kStepOverlap = 0.1f;

constexpr float kJumpHeight = 2;
/// A jump lands this long before the rules' jump ends, if there is time for that.
constexpr float kJumpRecovery = 0.5f;

constexpr float kFlyHeight = 2.5f;
constexpr float kLiftSeconds = 0.3f;
/// One who dies above this height falls.
constexpr float kAirborneHeight = 0.5f;
constexpr float kCorpseSeconds = 2;

}  // namespace

bool FightSCRoleFighter::FacesRight() const {
  return skeletonAnimator->GetTransform().LocalScale().x > 0;
}

void FightSCRoleFighter::Face(bool right) {
  Transform& body = skeletonAnimator->GetTransform();
  Vector3 scale = body.LocalScale();
  // Keeps the size and changes the sign: -1.5 turned right becomes 1.5, so a fighter that has
  // grown can turn too.
  scale.x = std::copysign(scale.x, right ? 1.0f : -1.0f);
  body.SetLocalScale(scale);
}

void FightSCRoleFighter::FaceTowards(const FightSCRole& other) {
  Face(other.GetTransform().Position().x > GetTransform().Position().x);
}

void FightSCRoleFighter::FinishMotion() {
  Tweens::Complete(GetTransform());
}

void FightSCRoleFighter::Move(Vector3 to, float time) {
  Face(GetTransform().LocalPosition().x < to.x);
  // A running step is cut off where it is and the next goes on from there; completing it would
  // jump to the old goal. For a move of 0.5 the tween takes 0.6, so a step that follows on time
  // still finds the flag set.
  if (animator->GetBool(kMoveParameter)) {
    Tweens::Kill(GetTransform());
  } else {
    FinishMotion();
  }

  animator->SetBool(kMoveParameter, true);
  Tweens::LocalMove(GetTransform(), to, time + kStepOverlap)
      .Eased(Ease::Linear)
      .OnComplete(*this, [this] { animator->SetBool(kMoveParameter, false); });
}

void FightSCRoleFighter::Jump(Vector3 to, float time) {
  Transform& self = GetTransform();
  Face(self.LocalPosition().x < to.x);
  FinishMotion();

  // A jump of 2 travels for 1.5, rising for 0.75 and sinking for 0.75; one of 0.5 or less uses its
  // whole time. The height goes to 2 and back to 0, so to.y plays no part.
  const float seconds = time > kJumpRecovery ? time - kJumpRecovery : time;
  Tweens::LocalMoveAxis(self, Axis::X, to.x, seconds).Eased(Ease::Linear).OnComplete(*this, [this] {
    animator->SetBool(kMoveParameter, false);
  });
  Tweens::LocalMoveAxis(self, Axis::Z, to.z, seconds).Eased(Ease::Linear);

  const auto toHeight = [&](float height) {
    return Tweens::LocalMoveAxis(self, Axis::Y, height, seconds / 2).Eased(Ease::InOutQuart);
  };
  Tweens::Sequence(self, {toHeight(kJumpHeight), toHeight(0)});
}

void FightSCRoleFighter::StatusShow(RoleStatus state, int stateNum) {
  // Stored first, because ShowFly reads it again on landing: a fighter that is still dizzy when
  // Fly drops to 0 comes down and then plays "dizzy", not "idle".
  dicStatus[state] = stateNum;
  if (state != RoleStatus::Fly && state != RoleStatus::Dizz) return;

  SkillCastBreak();
  FinishMotion();
  if (state == RoleStatus::Fly) return ShowFly(stateNum > 0);
  PlayAnimator(stateNum > 0 ? "dizzy" : "idle");
}

void FightSCRoleFighter::ShowFly(bool isFlying) {
  if (isFlying) {
    PlayAnimator("fly");
    Tweens::LocalMoveAxis(GetTransform(), Axis::Y, kFlyHeight, kLiftSeconds).Eased(Ease::OutCirc);
    return;
  }
  Tweens::LocalMoveAxis(GetTransform(), Axis::Y, 0, kLiftSeconds)
      .Eased(Ease::InCirc)
      .OnComplete(*this,
                  [this] { PlayAnimator(dicStatus[RoleStatus::Dizz] > 0 ? "dizzy" : "idle"); });
}

void FightSCRoleFighter::Die() {
  FinishMotion();
  PlayAnimator("die");
  // Set after PlayAnimator, which ignores the dead.
  isDie = true;
  SkillCastBreak();
  // Has to come before CallLater below, or it would cancel DoDestroy as well.
  CancelCalls();
  if (GetTransform().LocalPosition().y > kAirborneHeight) {
    Tweens::LocalMoveAxis(GetTransform(), Axis::Y, 0, kLiftSeconds);
  }
  CallLater("DoDestroy", kCorpseSeconds);
  ShowBar(false);
}

}  // namespace velkor
