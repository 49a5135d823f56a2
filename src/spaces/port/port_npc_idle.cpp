/*
 * Runs a figure's endless round of walks and rests. A finished walk and an elapsed rest both lead
 * to the same random choice, which starts the next walk or rest. Pausing holds the current walk
 * and makes that choice fall on rest. The wanted action is remembered apart from the skeleton, so
 * the round can begin before a model has arrived.
 */
#include "spaces/port/port_npc_idle.h"

#include "platform/animation/skeleton/skeleton_animation.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/core/type_builder.h"
#include "platform/tween/tweens.h"
#include "spaces/port/port_npc_mgr.h"

namespace velkor {
namespace {

struct Rest {
  const char* action;
  bool loops;
  float shortest;  ///< Seconds.
  float longest;
};

constexpr const char* kWalk = "walk";
constexpr Rest kStand{"stand", true, 3, 6};
constexpr Rest kFidget{"stand1", false, 1, 2};
constexpr float kRestChance = 0.5f;
constexpr float kFidgetChance = 0.2f;

}  // namespace

void PortNpcIdle::Describe(TypeBuilder<PortNpcIdle>& type) {
  type.Base<Component>()
      .Field<&PortNpcIdle::miniPos>("miniPos", Stored)
      .Field<&PortNpcIdle::maxPos>("maxPos", Stored)
      .Field<&PortNpcIdle::speed>("speed", Stored)
      .Method<&PortNpcIdle::RandomBehaviour>("RandomBehaviour", Named);
}

void PortNpcIdle::OnStart() {
  // A skeleton on the object itself is used at once; otherwise one may be handed over later
  // through SetAnim.
  if (const auto own = GetComponent<SkeletonAnimation>()) skeletonAnim = own;
  StarPath();
}

void PortNpcIdle::PauseNpc() {
  IsStop = true;
  _tween.Pause();
  SetAnim(kStand.action, true);
}

void PortNpcIdle::PlayNpc() {
  IsStop = false;
  // Without a walk to resume, the figure was resting when it was paused, so it begins a new rest.
  if (!_tween.IsActive()) return Idle();
  _tween.Resume();
  SetAnim(kWalk, true);
}

void PortNpcIdle::SetAnim(const std::string& action, bool loop) {
  // Stored ahead of the checks, so that an action asked for without a model is still played when
  // one comes.
  _action = action;
  if (!skeletonAnim) return Log::Info(">>>>>>>>>>>>>>> error2 {}", assets);
  if (!skeletonAnim->skeletonData) return Log::Error(">>>>>>>>>>>>>>> error3 {}", assets);
  skeletonAnim->SetAnimation(0, action, loop);
}

void PortNpcIdle::SetAnim(Ref<SkeletonAnimation> animation) {
  skeletonAnim = animation;
  if (!_action.empty()) SetAnim(_action, true);
}

void PortNpcIdle::StarPath() {
  const Vector3 here = GetTransform().Position();
  const Vector3 destination = PortNpcMgr::GetRandomVector3(miniPos, maxPos);
  // A target to the left gives -1 on x, which mirrors the figure.
  GetTransform().SetLocalScale({Sign(destination.x - here.x), 1, 1});
  // Duration follows from distance: 6 units at speed 2 take 3 seconds.
  TweenMove(destination, Distance(here, destination) / speed);
  SetAnim(kWalk, true);
}

void PortNpcIdle::Idle() {
  KillTween();
  // A draw of 0.5 gives the looping "stand" for 3 to 6 seconds, one of 0.1 the single "stand1" for
  // 1 to 2.
  const Rest& rest = Random::Value() > kFidgetChance ? kStand : kFidget;
  SetAnim(rest.action, rest.loops);
  CallLater("RandomBehaviour", Random::Range(rest.shortest, rest.longest));
}

void PortNpcIdle::RandomBehaviour() {
  if (!IsStop && Random::Value() > kRestChance) {
    StarPath();
  } else {
    // A paused figure also comes here, which keeps the chain of waits going until it may walk
    // again.
    Idle();
  }
}

void PortNpcIdle::TweenMove(Vector3 destination, float duration) {
  // Two tweens must not move the same transform.
  KillTween();
  _tween = Tweens::Move(GetTransform(), destination, duration)
               .Eased(Ease::Linear)
               .OnComplete(*this, &PortNpcIdle::OnMoveComplete);
}

}  // namespace velkor
