/*
 * Works the cannons of a ship step by step and turns each shot into a ball. DoWeapon carries on a
 * running burst, then takes one path: wait out a disaster, finish a reload, report an empty
 * cannon, or fire when the interval is over. Firing builds the ball from the role's attributes,
 * overlays a clicked special ball and runs the attack triggers on it. A click only loads the
 * special ball into a cannon, for its next shot.
 */
#include <algorithm>

#include "fight/engine/duel/fight_composite.h"
#include "fight/engine/duel/fight_composite_role.h"
#include "fight/engine/fight_math.h"
#include "platform/core/backwards.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/text.h"

namespace velkor {
namespace {

/// How long an empty cannon waits for the player before its reload starts by itself.
constexpr float kEmptySeconds = 8;
constexpr float kBrokenSeconds = 10;
constexpr float kBreakPercent = 5;
/// What each second with a hurt gunner adds to the wait for a shot.
constexpr float kHurtGunnerDelay = 0.5f;

// These follow the first attack of the shot, so a continuous ball attacks three times in all.
constexpr int kBurstAttacks = 2;
constexpr float kBurstInterval = 0.1f;

}  // namespace

void FightCompositeRole::DoWeapon(float time, FightCompositeWeapon& weapon) {
  // This comes first, so that a burst goes on even while its cannon is broken or reloading. It
  // spends no balls and leaves `lastFireTime` alone.
  ContinueFire(time, weapon);

  if (const auto found = _dicWeaponDanger.find(weapon.index); found != _dicWeaponDanger.end()) {
    if (time > found->second.endTime) DisasterRelief(time, found->second.type, weapon.index);
  } else if (weapon.ballReloadTime != 0) {
    if (time <= weapon.ballReloadTime) return;
    weapon.ballReloadTime = 0;
    // The firing interval starts anew: a reload noticed at 20.1, with an interval of 3 and no hurt
    // gunner, allows a shot from 23.1.
    weapon.lastFireTime = time;
    weapon.ballNum = weapon.ballNumMax;
  } else if (weapon.ballNum <= 0) {
    AddDanger(DangerType::kWeaponReload, weapon.index, time, time + kEmptySeconds);
  } else if (time >= NextShotTime(weapon)) {
    WeaponFire(time, weapon);
  }
}

void FightCompositeRole::ContinueFire(float time, const FightCompositeWeapon& weapon) {
  if (_lianxuBallNum <= 0 || _lianxuBallWeaponId != weapon.index) return;
  if (time <= _lianxuBallTime + kBurstInterval) return;
  WeaponAttack(time, weapon, _lianxuBall);
  _lianxuBallTime = time;
  --_lianxuBallNum;
}

// A hurt gunner is cured here, once his hurt has no bearing on the next shot.
float FightCompositeRole::NextShotTime(const FightCompositeWeapon& weapon) {
  const float usual = weapon.lastFireTime + weapon.FireCd();
  const FightCompositeShipDanger* hurt = GetDanger(DangerType::kSailor, weapon.index);
  if (!hurt) return usual;
  if (weapon.lastFireTime >= hurt->endTime) {
    SailorCure(weapon.index);
    return usual;
  }
  // Only the hurt time between the last shot and the usual next one counts. With the last shot at
  // 10, the usual one at 14 and the hurt from 11 to 20, the overlap is 3 and the shot comes at
  // 15.5.
  const float overlap =
      std::min(usual, hurt->endTime) - std::max(hurt->startTime, weapon.lastFireTime);
  return overlap > 0 ? usual + overlap * kHurtGunnerDelay : usual;
}

void FightCompositeRole::WeaponFire(float time, FightCompositeWeapon& weapon) {
  if (weapon.ballNum <= 0) return;
  weapon.lastFireTime = time;
  // The ball is spent before the attack because an "attack1" trigger may run `weaponFire` and come
  // back here; the falling count ends that nesting.
  --weapon.ballNum;
  WeaponAttack(time, weapon, TakeShot(time, weapon));

  // A `weaponDefense` of 40 leaves a bound of 5 * 0.6 = 3; at 100 the bound is 0 and no draw lies
  // below it.
  const float breakPercent = kBreakPercent * (1 - FromPercent(attribute.weaponDefense));
  if (static_cast<float>(Random::Range(0, 100)) < breakPercent) {
    AddDanger(DangerType::kWeapon, weapon.index, time, time + kBrokenSeconds);
  }
  weapon.nextBallId.clear();
}

// A special ball that the duel's table lacks is fired as a plain one.
FightAttributionBall FightCompositeRole::TakeShot(float time, const FightCompositeWeapon& weapon) {
  FightAttributionBall ball = GetBall();
  if (weapon.nextBallId.empty()) return ball;
  const auto special = RequireDuel().dicBallInfo.Find(weapon.nextBallId);
  if (!special) return ball;

  special->ApplyTo(ball, weapon.nextBallLevel);
  if (special->IsContinuous()) {
    _lianxuBall = ball;
    _lianxuBallNum = kBurstAttacks;
    _lianxuBallWeaponId = weapon.index;
    _lianxuBallTime = time;
  }
  return ball;
}

// The ball comes by value, so what the triggers change stays out of `_lianxuBall`, and each later
// attack of a burst starts from the same numbers.
FightAttributionBall FightCompositeRole::WeaponAttack(float /*time*/,
                                                      const FightCompositeWeapon& /*weapon*/,
                                                      FightAttributionBall ball) {
  RequireDuel();
  DoTriggerBall("attack1", ball);
  return ball;
}

FightAttributionBall FightCompositeRole::GetBall() const {
  FightAttributionBall ball;
  ball.attack = attribute.attack;
  ball.hit = attribute.hit;
  ball.crit = attribute.crit;
  ball.damageBonus = attribute.damageBonus;
  ball.mustHit = attribute.hitMust;
  return ball;
}

void FightCompositeRole::WeaponAddBall(int v) {
  for (auto& [slot, weapon] : dicWeapont) {
    Increase(weapon.ballNum, v);
  }
}

void FightCompositeRole::WeaponBallClick(int ballId) {
  FightCompositeBall* ball = FindBall(ballId);
  if (!ball) {
    Log::Info("not find ball: {} time:{}", ballId, FormatNumber(RequireDuel().GetTime()));
    return;
  }
  if (FightCompositeWeapon* weapon = FindWeapon(ball->SlotAt(HostTime()))) {
    weapon->nextBallId = ball->ballId;
    weapon->nextBallLevel = ball->ballLevel;
  }
  // Marks the ball for UpdateBalls to erase. Erasing it here would break callers that are walking
  // `listBall`, such as the monster's ClickBalls.
  ball->endTime = 0;
}

void FightCompositeRole::UpdateBalls(float time) {
  // Clicked and expired balls go first, so that they raise no fall report.
  std::erase_if(listBall, [time](const auto& ball) { return ball.endTime < time; });
  for (FightCompositeBall& ball : Backwards{listBall}) {
    if (ball.sendFallReport || ball.fallStartTime <= 0 || time <= ball.fallStartTime) continue;
    AddDanger(DangerType::kSpecialBallFall, ball.id, ball.fallStartTime, ball.fallEndTime);
    ball.sendFallReport = true;
  }
}

FightCompositeWeapon* FightCompositeRole::FindWeapon(int slot) {
  const auto found = dicWeapont.find(slot);
  return found == dicWeapont.end() ? nullptr : &found->second;
}

FightCompositeBall* FightCompositeRole::FindBall(int ballId) {
  const auto found = std::ranges::find(listBall, ballId, &FightCompositeBall::id);
  return found == listBall.end() ? nullptr : &*found;
}

}  // namespace velkor
