/*
 * Runs a gun that fires at the ship on the other battlefield until its magazine is empty or it
 * breaks down. Attack counts down the shots and starts a reload after the last, and CannonBroken
 * starts a repair; both do so by storing an end time. While one is set, CheckAttackDistance holds
 * fire, and once it has passed it clears the time, readies the gun and sends an info report.
 * EventClear shortens the wait by moving that end time to now.
 */
#include "fight/engine/roles/fight_role_cannon.h"

#include <cmath>
#include <utility>

#include "fight/engine/battle_composite.h"
#include "fight/engine/effects/fight_attack_data.h"
#include "fight/engine/fight_store.h"
#include "fight/engine/reports/ship_reports.h"
#include "fight/engine/roles/fight_role_ship.h"
#include "platform/core/random.h"

namespace velkor {
namespace {

constexpr int kFirePeriod = 600;
constexpr int kMpPerShot = 5;
constexpr float kFlightTime = 1;
constexpr float kReloadTime = 12;
constexpr float kRepairTime = 16;
constexpr char kShotDamageId[] = "NSkillDamageCannon";

}  // namespace

bool IsShipSkill(SkillType type) {
  return type == SkillType::Gunnery || type == SkillType::ShipPassive;
}

FightRoleCannon::FightRoleCannon(const RoleSetup& setup) : FightRole(RoleType::Cannon, setup) {
  SkillCreate(setup.skills);
}

float FightRoleCannon::AttackCd() const {
  // In seconds: a speed of 100 gives 6.
  return Ratio(kFirePeriod, attribute.attackSpeed);
}

void FightRoleCannon::PrepareFight() {
  FightRole::PrepareFight();
  num = DrawFirstMagazine();

  // Staggered, so that a side's cannons do not fire as one.
  const float drawn = Random::Range(0.5f * AttackCd(), AttackCd());
  // A cooldown of 6 seconds puts this between 3 and 6. At speed 0 the cooldown is infinite, a draw
  // between such bounds means nothing, and infinity is stored instead.
  lastFireTime = std::isinf(AttackCd()) ? AttackCd() : drawn;
}

int FightRoleCannon::DrawFirstMagazine() const {
  if (!isPlayer || !Composite().IsGuide()) return Random::Range(1, numMax);

  // In the tutorial one cannon runs dry at once, to teach the reload.
  return std::exchange(store.globals.guideReloadShown, true) ? numMax : 1;
}

void FightRoleCannon::Attack() {
  if (!target) return;  // An effect can ask for a shot before the first step.

  // Comes before AddAttackData, whose report carries the mp.
  AddMp(kMpPerShot);
  // The shot lands a second from now, so AddAttackData hands it to the battlefield instead of
  // executing it.
  AddAttackData(Composite().Make<FightAttackData>(*this, *target, /*level=*/1, Time() + kFlightTime,
                                                  kShotDamageId, DamageSourceType::Attack));
  if (--num <= 0) {
    reloadEndTime = Time() + kReloadTime;
    ReportEvent(CannonEvent::CannonBall, reloadEndTime);
  }
  lastFireTime = Time();
}

void FightRoleCannon::CannonBroken() {
  // IsBroken covers reloading too, so a breakdown during a reload is dropped, not postponed.
  if (IsBroken()) return;
  brokenEndTime = Time() + kRepairTime;
  ReportEvent(CannonEvent::CannonBroken, brokenEndTime);
}

void FightRoleCannon::EventClear(CannonEvent event) {
  // The end becomes now and not 0, because 0 means that nothing is pending and CheckAttackDistance
  // would then skip the refill and the info report.
  if (event == CannonEvent::CannonBall) reloadEndTime = Time();
  if (event == CannonEvent::CannonBroken) brokenEndTime = Time();
  lastFireTime = Time() + AttackCd();
  AddReport<FightReportCannonEventDone>().evtType = event;
}

std::shared_ptr<FightReport> FightRoleCannon::MakeInfoReport() const {
  const auto report = MakeReport<FightReportCannonInfo>(NextReportId(), teamId, 0);
  report->roleId = id;
  report->lastFireTime = lastFireTime;
  report->fireCD = AttackCd();
  report->mp = mp;
  return report;
}

bool FightRoleCannon::AcceptsSkill(SkillType skillType) const {
  return IsShipSkill(skillType);
}

/// A cannon is always in range; this is where its reloads and repairs end.
bool FightRoleCannon::CheckAttackDistance() {
  // One wait ends per call, the reload first. The call that ends it still returns false, so the
  // gun does not fire in that step. A reload is followed by a full cooldown in lastFireTime, a
  // repair is not.
  if (reloadEndTime != 0) {
    if (reloadEndTime > Time()) return false;
    reloadEndTime = 0;
    num = numMax;
    lastFireTime = Time() + AttackCd();
  } else if (brokenEndTime != 0) {
    if (brokenEndTime > Time()) return false;
    brokenEndTime = 0;
    lastFireTime = Time();
  } else {
    return true;
  }
  AddReport(MakeInfoReport());
  return false;
}

void FightRoleCannon::FindTarget() {
  const BattleField* other = Composite().GetOhterBattlefield(battleField->id);
  // Stays null without an opposing battlefield, which Attack checks for.
  target = other ? other->GetShip() : nullptr;
}

void FightRoleCannon::ReportEvent(CannonEvent event, float endTime) {
  auto& report = AddReport<FightReportCannonEvent>();
  report.battlefieldId = battleField->id;
  report.eventType = event;
  report.endTime = endTime;
}

}  // namespace velkor
