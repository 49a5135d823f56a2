/*
 * Runs a role's life cycle and its fixed step, and passes events on to its skills, buffs and
 * auras. `Update` first advances timed state, then, if the role is free to act, looks for a
 * target, engages it or approaches it; subclasses supply those actions. Reports pile up in the
 * role until `GetReport` takes them. `battleField` must be set before anything raises a report,
 * since the clock is reached through it.
 */
#include "fight/engine/roles/fight_role.h"

#include "fight/engine/battle_composite.h"
#include "fight/engine/effects/fight_aura.h"
#include "fight/engine/effects/fight_buff.h"
#include "fight/engine/fight_store.h"
#include "fight/engine/reports/role_reports.h"
#include "fight/engine/roles/fight_skill.h"

namespace velkor {
namespace {

constexpr float kSearchPause = 1;
constexpr float kLandingPause = 0.3f;

}  // namespace

// `store` must stay declared before `id`, which reads it here. With 4 roles created so far, this
// one becomes "id_5".
FightRole::FightRole(RoleType type, const RoleSetup& setup)
    : FightRoleAttributeBase(setup.attributes),
      store(*setup.store),
      id("id_" + std::to_string(++store.globals.rolesCreated)),
      uid(setup.uid),
      teamId(setup.teamId),
      type(type),
      hpInit(setup.hpInit),
      listTags(FightTagData::ParseList(setup.tag)),
      mpInit(setup.mpInit) {}

// Defined here because the header only forward-declares `FightSkill`, which the `unique_ptr` list
// needs complete to delete.
FightRole::~FightRole() = default;

void FightRole::Init() {
  // Effects run before `HpMax` is read. Any hp or mp they set directly is overwritten below.
  TriggerEffect(TriggerType::Init);
  UpdateAttribute();
  hp = hpInit > 0 ? hpInit : HpMax();
  mp = mpInit;
}

void FightRole::PrepareFight() {
  state = BattleState::Fight;
  TriggerEffect(TriggerType::PrepareFight);
}

void FightRole::Update(float nowTime) {
  if (!UpdateTimedState(nowTime)) return;
  // 0 means no wait. Timed state has already advanced, so buffs and shields run on while the role
  // waits.
  if (actionEndTime != 0 && nowTime < actionEndTime) return;
  if (skillChannelling || StatusCheck(RoleStatus::Dizz) || StatusCheck(RoleStatus::Fly)) return;

  if (target && (target->IsDead() || target->StatusCheck(RoleStatus::Hide))) {
    target = nullptr;
    TriggerEffect(TriggerType::TargetChange);
  }

  if (!target) {
    FindTarget();
    // Set whether or not a target was found: one found at 10 is engaged from 11.
    actionEndTime = nowTime + kSearchPause;
  } else if (CheckAttackDistance()) {
    Engage(nowTime);
  } else {
    Approach(nowTime);
  }
}

/// False as soon as one of the stages has cost the role its life.
bool FightRole::UpdateTimedState(float nowTime) {
  UpdateBuff();
  if (IsDead()) return false;

  UpdateSkill(nowTime);
  if (IsDead()) return false;

  listAuraMine.ForEach([&](FightAura& aura) { aura.Update(nowTime); });
  if (IsDead()) return false;

  UpdateShields(nowTime);
  return true;
}

void FightRole::Engage(float nowTime) {
  if (!StatusCheck(RoleStatus::Silent) && CheckSkill()) {
    CastSkill();
  } else if (nowTime > LastAttackTime()) {
    Attack();
    // Holds the next due time: an attack at 10 with a cooldown of 1.5 gives 11.5. By default this
    // is `actionEndTime` itself, so the cooldown holds up casting and walking too.
    LastAttackTime() = nowTime + AttackCd();
  }
}

void FightRole::Approach(float nowTime) {
  FightRole* best = FindAttackTarget();
  if (best && best != target) {
    target = best;
  } else {
    MoveTarget(nowTime);
  }
}

void FightRole::TriggerEffect(TriggerType trigger, FightAttackDataBase* something) {
  // By index: an effect may teach the role another skill.
  for (size_t i = 0; i < listSkills.size(); ++i) {
    // The skill is held by pointer, so this reference survives growth of the list.
    FightSkill& skill = *listSkills[i];
    if (skill.Trigger(trigger, something)) {
      ReportSkillDone(skill, skill.fightEffectBox.GetEffectTargetIds());
    }
  }
  listBuff.ForEach([&](FightBuff& buff) { buff.Trigger(trigger, something); });
  listAura.ForEach([&](FightAura& aura) { aura.Trigger(*this, trigger, something); });
}

void FightRole::AttrChange(std::string_view key, int value) {
  auto& report = AddReport<FightReportRoleAttributeChange>();
  report.attr = key;
  report.value = value;
  FightRoleAttributeBase::AttrChange(key, value);
}

void FightRole::StatusChange(RoleStatus status, int amount) {
  // Comes first, so that the checks below see the new state.
  FightRoleAttributeBase::StatusChange(status, amount);

  if (amount > 0 && (StatusCheck(RoleStatus::Dizz) || StatusCheck(RoleStatus::Silent) ||
                     StatusCheck(RoleStatus::Fly))) {
    if (skillChannelling) skillChannelling->fightEffectBox.Break();
    skillChannelling = nullptr;
    TriggerEffect(TriggerType::OutControl);
  } else if (amount < 0 && !StatusCheck(status)) {
    // Cuts short any wait left over from before, so the role can act at once.
    if (status == RoleStatus::Dizz) actionEndTime = Time();
    if (status == RoleStatus::Fly) actionEndTime = Time() + kLandingPause;
  }

  // Raised last, so it follows the reports of the OutControl effects and shows the status as they
  // left it.
  auto& report = AddReport<FightReportRoleState>();
  report.state = status;
  report.stateNum = StatusCheck(status) ? 1 : 0;
}

bool FightRole::TagHas(std::string_view name, int tagType) const {
  return std::ranges::any_of(listTags, [&](const FightTagData& tag) {
    return tag.name == name && (tagType == 0 || tag.type == tagType);
  });
}

float FightRole::Time() const {
  return Composite().Time();
}

BattleComposite& FightRole::Composite() const {
  return battleField->composite;
}

int& FightRole::NextReportId() const {
  return store.globals.nextReportId;
}

void FightRole::GetReport(FightReports& reports) {
  MoveReports(listReport, reports);
}

}  // namespace velkor
