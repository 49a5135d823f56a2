/*
 * Runs a ship through a battle: it soaks up damage, suffers fires and leaks, and fires its gunnery
 * skills by the clock. A hit passes through DoHurt, which lowers hp, may disturb a cannon and then
 * either sinks the ship or rolls for new hazards. Those hazards sit in a fixed set of slots that
 * Update steps, and their ticks come back through DoHurt, so a burning ship can catch further
 * fires. Time of the next cast is kept in actionEndTime, which the casting code shares with the
 * base role.
 */
#include "fight/engine/roles/fight_role_ship.h"

#include <cmath>

#include "fight/engine/battle_composite.h"
#include "fight/engine/effects/fight_attack_data.h"
#include "fight/engine/fight_store.h"
#include "fight/engine/reports/ship_reports.h"
#include "fight/engine/roles/fight_role_cannon.h"
#include "fight/engine/roles/fight_skill.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace velkor {
namespace {

constexpr int kShipAttack = 100;
constexpr float kArmorThatHalvesDamage = 100;
constexpr int kWholeDeck = 100;  ///< A search range.

constexpr float kEarliestFirstCast = 3;
constexpr float kCastPeriod = 6;

constexpr float kEventTickPeriod = 3;
constexpr int kSecondsPerFireLevel = 5;
constexpr float kRescueDuration = 9;
constexpr float kGuideFireTime = 10;

/// Without its row in the table a hazard never happens.
float HazardOdds(const StaticData& tables, const char* name) {
  if (const auto row = tables.dicFireFightInfo.Find(name)) return row->FightNum;
  Log::Error("FireFightData has no row \"{}\"", name);
  // The rolls lie between 0 and 1, so no comparison with -1 can succeed.
  return -1;
}

}  // namespace

float FightRoleShipEventData::GetDamage() const {
  if (type == ShipEvent::Fire && level == 0) return 0.01f;
  if (type == ShipEvent::Fire && level == 1) return 0.03f;
  // Reached by fires from level 2 up and by leaks, whose level stays 0: they cost 5% from their
  // first tick.
  return 0.05f;
}

FightRoleShip::FightRoleShip(const RoleSetup& setup, const FightShipAttribution& attributes)
    : FightRole(RoleType::Ship, setup), shipAttributeBase(attributes) {
  // Called here and not in the base constructor, because SkillAdd asks the virtual AcceptsSkill,
  // which resolves to the ship's own version only once the base is built.
  SkillCreate(setup.skills);
}

int FightRoleShip::AttackPower() const {
  return kShipAttack;
}

void FightRoleShip::Init() {
  FightRole::Init();
  // A random start between 3 and 6 seconds keeps ships from all firing their first salvo together.
  actionEndTime = Random::Range(kEarliestFirstCast, kCastPeriod);
}

void FightRoleShip::Update(float nowTime) {
  FightRole::Update(nowTime);
  for (std::optional<FightRoleShipEventData>& event : listShipEvents) {
    // Also once the ship has sunk: the later events still tick in that step, and hurt no more.
    if (event) UpdateEvent(*event, nowTime);
  }
}

// Armour works by diminishing returns on plain attacks: 100 halves the damage and 300 leaves a
// quarter, so 50 becomes 12 after rounding down. Skills let their piercing act on the defence
// instead, and Hp damage ignores it.
void FightRoleShip::AttackDataDefense(FightAttackData& data) const {
  if (data.DamageType() == FightDamageType::Hp) return;

  if (data.damageSourceType == DamageSourceType::Attack) {
    const auto armor = static_cast<float>(Defense());
    data.damage = std::floor(data.damage * (1 - armor / (armor + kArmorThatHalvesDamage)));
  } else if (data.damageSourceType == DamageSourceType::Skill) {
    data.damage = data.physicalPiercing.Apply(data.damage, Defense());
  }
}

void FightRoleShip::DoHurt(int hurt, bool isCrit, DamageSourceType source,
                           FightDamageType damageType) {
  if (hurt == 0 || IsDead()) return;

  Increase(hp, -int64_t{hurt});
  ReportHurt(hurt, isCrit, source, damageType);
  // Only plain attacks disturb the cannons; skills and hazard ticks do not. This comes before the
  // death check, so the sinking hit counts as well.
  if (source == DamageSourceType::Attack && !Composite().IsGuide()) ShakeCannon(hurt);

  if (hp <= 0) {
    Die();
  } else {
    RollHazards();
  }
}

/// A hit angers the crew of one cannon, and may put the cannon out of order.
void FightRoleShip::ShakeCannon(int hurt) {
  const std::vector<FightRole*> crew =
      FindTarget(TargetType::Allies, RangeType::Reach, kWholeDeck, *this);
  // An empty crew would leave nothing to index with the random pick below.
  if (crew.empty()) return;

  const int count = static_cast<int>(crew.size());
  auto* cannon = dynamic_cast<FightRoleCannon*>(crew[Random::Range(0, count)]);
  // Drawn before the cast is checked, so the number of random draws is the same whether or not a
  // cannon was picked.
  const float roll = Random::Range(0.0f, 1.0f);
  if (!cannon) return;

  // Multiplying by the crew size makes up for only one member being picked, so the average gain
  // for each does not shrink with a larger crew. Losing 125 of 1000 hp with a crew of four gives
  // 50, before AddMp applies its own bonus.
  cannon->AddMp(CeilToInt(Ratio(hurt, HpMax()) * static_cast<float>(count) * 100));
  if (roll < HazardOdds(store.tables, "Fault")) cannon->CannonBroken();
}

void FightRoleShip::RollHazards() {
  const bool isGuide = Composite().IsGuide();
  // The roll comes before the guide check, so a guide battle uses up the same random numbers but
  // starts no random hazard.
  if (Random::Range(0.0f, 1.0f) <= HazardOdds(store.tables, "Fire") && !isGuide)
    EventAdd(ShipEvent::Fire);
  if (Random::Range(0.0f, 1.0f) <= HazardOdds(store.tables, "WaterLeak") && !isGuide)
    EventAdd(ShipEvent::Leak);

  // A reference into the store's globals: setting it below is what keeps the staged fire from
  // coming back with the next hit.
  bool& guideFireShown = store.globals.guideFireShown;
  if (isGuide && isPlayer && Time() > kGuideFireTime && !guideFireShown) {
    EventAdd(ShipEvent::Fire);
    guideFireShown = true;
  }
}

void FightRoleShip::Die() {
  if (IsDead()) return;
  MarkDead();
  battleField->ShipDie(*this);
}

// Takes the lowest free slot. With all seven taken the event is dropped without a report.
void FightRoleShip::EventAdd(ShipEvent event) {
  for (int index = 0; index < kEventSlots; ++index) {
    if (listShipEvents[index]) continue;
    listShipEvents[index] = {
        .index = index, .type = event, .startTime = Time(), .lastHurtTime = Time()};
    ReportEvent(*listShipEvents[index]);
    return;
  }
}

void FightRoleShip::EventRescue(int index) {
  if (index < 0 || index >= kEventSlots) return;
  std::optional<FightRoleShipEventData>& event = listShipEvents[index];
  // A rescue already under way is left alone, so asking again does not push its end back.
  if (!event || event->rescueTime > 0) return;

  event->rescueTime = Time() + kRescueDuration;
  auto& report = AddReport<FightReportShipEventRescue>();
  report.index = index;
  report.eventType = event->type;
  report.rescueTime = event->rescueTime;
}

void FightRoleShip::UpdateEvent(FightRoleShipEventData& event, float nowTime) {
  // Whole seconds divided by five: a fire is at level 0 until 5 seconds have passed, then 1, and 2
  // from 10 seconds.
  const int level = FloorToInt(nowTime - event.startTime) / kSecondsPerFireLevel;
  if (event.type == ShipEvent::Fire && level != event.level) {
    event.level = level;
    ReportEvent(event);
  }

  // At most one tick per call. The last tick time moves on by exactly 3 seconds and not to the
  // present, so a late update does not shift the rhythm and missed ticks are caught up in later
  // calls.
  if (nowTime > event.lastHurtTime + kEventTickPeriod) {
    AddReport<FightReportShipEventAttack>().eventIndex = event.index;
    DoHurt(FloorToInt(event.GetDamage() * static_cast<float>(HpMax())), false,
           DamageSourceType::ShipEvent, FightDamageType::Physical);
    event.lastHurtTime += kEventTickPeriod;
  }

  // Comes last because reset() ends the life of the object `event` refers to. An event begun at 10
  // and rescued at 12 still ticks after 13, 16 and 19, and ends after 21.
  if (event.rescueTime > 0 && nowTime > event.rescueTime) {
    AddReport<FightReportShipEventDone>().index = event.index;
    listShipEvents[event.index].reset();
  }
}

void FightRoleShip::ReportEvent(const FightRoleShipEventData& event) {
  auto& report = AddReport<FightReportShipEvent>();
  report.eventType = event.type;
  report.eventIndex = event.index;
  report.eventLevel = event.level;
}

void FightRoleShip::UpdateAttribute() {
  // Worked out afresh from the base values, so repeated calls do not pile up the bonus.
  shipAttribute = shipAttributeBase + shipAttributeBase * shipAttributeBouns;
}

bool FightRoleShip::AcceptsSkill(SkillType skillType) const {
  return IsShipSkill(skillType);
}

bool FightRoleShip::CheckSkill() const {
  return !listSkills.empty() && Time() > actionEndTime;
}

// Starts at skillIndex and tries only the first gunnery skill it meets. If that one refuses, the
// rotation and the clock stay put and it is tried again next time. The answer is true even when
// nothing was fired.
bool FightRoleShip::CastSkill() {
  for (size_t tried = 0; tried < listSkills.size(); ++tried) {
    const size_t index = (skillIndex + tried) % listSkills.size();
    if (listSkills[index]->info->Type != SkillType::Gunnery) continue;

    if (DoSkill(*listSkills[index])) {
      // May equal the list size; the modulo above wraps it, so after slot 2 of 3 the search
      // resumes at 0.
      skillIndex = index + 1;
      // Must follow DoSkill, which sets actionEndTime from the skill's own end time.
      actionEndTime = Time() + kCastPeriod;
    }
    break;
  }
  return true;
}

}  // namespace velkor
