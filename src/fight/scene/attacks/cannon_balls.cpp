/*
 * Flies two kinds of cannon ball along the same arc and tells the ship when they come down. Both
 * fix start and end points when fired and place themselves anew each frame from the time elapsed,
 * so no error builds up. The first leaves its lifetime to its base class, while the second counts
 * its own time and destroys itself.
 */
#include "fight/scene/attacks/cannon_balls.h"

#include "fight/scene/fight_3d.h"
#include "fight/scene/ship/fight_sc_ship.h"
#include "platform/core/type_builder.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace velkor {
namespace {

/// How fast a ball leaves the straight line. It peaks at 2 units for each second of its flight.
constexpr float kClimbSpeed = 8;

Vector3 PointOnArc(Vector3 from, Vector3 to, float time, float flight) {
  // Zero at both ends, so the ball meets `to` exactly: a flight of 1 second is 2 units up at 0.5
  // and back to 0 at 1.
  const float height = kClimbSpeed * time - kClimbSpeed * time * time / flight;
  return Lerp(from, to, time / flight) + kUp * height;
}

}  // namespace

void FightSCAttackBall::Describe(TypeBuilder<FightSCAttackBall>& type) {
  type.Base<FightSCAttack>().Field<&FightSCAttackBall::objMiss>("objMiss", Stored);
}

void FightSCAttackBall::SetData(const EffectItem& item, FightSCRole& source, FightSCShip& target,
                                bool hits, float dieTime, float speed) {
  isHit = hits;
  FightSCAttack::SetData(item, source, MakeTargets({target}), dieTime, speed);
  p1 = GetTransform().Position();
  // The end point is fixed here; the ball does not follow a ship that moves during the flight.
  p2 = target.GetHitPosition(hits);
  LastUntilLanding();
}

void FightSCAttackBall::OnFrame() {
  FightSCAttack::OnFrame();
  if (attacker) GetTransform().SetPosition(PointOnArc(p1, p2, timePass, lifeTime));
}

void FightSCAttackBall::OnInitEffect() {
  FightSCAttack::OnInitEffect();
  if (objMiss) objMiss->SetActive(false);
}

void FightSCAttackBall::Die() {
  // The ship may be gone by now; the hit or miss effect is still shown.
  if (const Ref<FightSCShip> ship = FirstTarget(listTargets).As<FightSCShip>()) {
    ship->Hurt(p2, isHit);
  }
  Linger(isHit ? objHit : objMiss);
}

void FightAttacker::Describe(TypeBuilder<FightAttacker>& type) {
  type.Base<Component>();
}

void FightAttacker::SetData(float /*hitTime*/, Vector3 position, FightSCShip& ship, bool hits,
                            Ref<SceneObject> impact) {
  GetTransform().SetPosition(position);
  p1 = position;
  p2 = ship.GetHitPosition(hits);
  startTime = Time::Now();
  target = ship;
  isHit = hits;
  hitPrefab = impact;
}

void FightAttacker::OnFrame() {
  // Also what lets Land use the target and the fight instance without checking them again.
  if (!target || !Fight3D::instance || !Fight3D::instance->IsFight()) return Destroy(Owner());

  const float time = Time::Now() - startTime;
  GetTransform().SetPosition(PointOnArc(p1, p2, time, dua));
  if (time > dua) Land();
}

void FightAttacker::Land() {
  if (hitPrefab) {
    // On a hit the impact hangs on the ship and moves with it; on a miss it stays under the root
    // of the fight.
    const Ref<Transform> parent = isHit ? target->GetTransform() : Fight3D::instance->rootFight;
    Instantiate(*hitPrefab, parent)->GetTransform().SetPosition(GetTransform().Position());
  }
  target->Hurt(p2, isHit);
  Destroy(Owner());
}

}  // namespace velkor
