/*
 * Keeps a role's skills and its mp, and carries a cast from the decision to the final report.
 * DoSkill is the one way to cast: it runs the effects, settles mp and reports the cast. An
 * ordinary skill is then announced and reported done at once, while a channelled one is parked in
 * skillChannelling until UpdateSkill sees it finish. Both paths set actionEndTime, which holds the
 * role's next action back.
 */
#include "fight/engine/fight_store.h"
#include "fight/engine/reports/role_reports.h"
#include "fight/engine/roles/fight_role.h"
#include "fight/engine/roles/fight_skill.h"

namespace velkor {
namespace {

constexpr int kMpPerBasicAttack = 12;

}  // namespace

void FightRole::SkillCreate(const std::vector<FightSkillData>& skills) {
  for (const FightSkillData& skill : skills) {
    SkillAdd(skill.skillID, skill.level);

    // Also for a skill that the role does not keep: that is how a cannon comes to cast at all.
    const auto row = store.tables.dicSkillInfo.Find(skill.skillID);
    if (row && row->Type == SkillType::Main) hasMainSkill = true;
  }
}

// Unknown ids and types the role refuses are passed over silently. An id added twice is stored
// twice, and GetSkill then finds the first.
void FightRole::SkillAdd(const std::string& skillId, int level) {
  const auto row = store.tables.dicSkillInfo.Find(skillId);
  if (row && AcceptsSkill(row->Type)) {
    listSkills.push_back(std::make_unique<FightSkill>(*this, row, level));
  }
}

FightSkill* FightRole::GetSkill(std::string_view skillId) const {
  for (const auto& skill : listSkills) {
    if (skill->info->id == skillId) return skill.get();
  }
  return nullptr;
}

// Ends the current wait and asks for one cast. The request stands until a main or gunnery skill
// goes off, and further calls before that change nothing.
void FightRole::UseSkill() {
  if (autoUseSkillOnce) return;
  actionEndTime = Time();
  autoUseSkillOnce = true;
}

void FightRole::AddMp(int amount) {
  // Because a full gauge returns here, the MpMax trigger below fires when the gauge fills and not
  // again for each later gain.
  if (mp >= MpMax() || skillChannelling) return;

  // A restore bonus of 25 turns 12 into 15; fractions round up.
  Increase(mp, CeilToInt((1 + FromPercent(mpRestore)) * static_cast<float>(amount)));
  mp = std::max(0, std::min(mp, MpMax()));
  if (mp >= MpMax()) TriggerEffect(TriggerType::MpMax);
}

bool FightRole::CheckSkill() const {
  const bool wanted = autoUseSkill || autoUseSkillOnce || !isPlayer;
  // The test against 0 matters for a role whose maximum is 0: its empty gauge would otherwise
  // count as full.
  return hasMainSkill && wanted && mp != 0 && mp >= MpMax();
}

bool FightRole::CastSkill(SkillType skillType) {
  // Walked by index, since a cast may append to listSkills, as the overload below does, and that
  // would invalidate iterators.
  for (size_t i = 0; i < listSkills.size(); ++i) {
    if (listSkills[i]->info->Type == skillType && DoSkill(*listSkills[i])) return true;
  }
  return false;
}

void FightRole::CastSkill(const std::string& skillId, int level) {
  if (FightSkill* known = GetSkill(skillId)) {
    DoSkill(*known);
  } else if (const auto row = store.tables.dicSkillInfo.Find(skillId)) {
    // Skips AcceptsSkill, so a role can cast a type it would not take at set-up. The skill stays
    // in the list; later calls find it there and ignore their `level`.
    DoSkill(*listSkills.emplace_back(std::make_unique<FightSkill>(*this, row, level)));
  }
}

bool FightRole::DoSkill(FightSkill& skill) {
  // A skill with no effect that ran costs nothing: mp, requests and reports are untouched.
  if (!skill.Trigger(TriggerType::None, nullptr)) return false;

  const FightSkillInfo& info = *skill.info;
  std::vector<std::string> targetIds = skill.fightEffectBox.GetEffectTargetIds();
  if (info.Type == SkillType::Main || info.Type == SkillType::Gunnery) {
    // Emptied before the trigger, so mp that the triggered effects grant counts towards the next
    // cast.
    mp = 0;
    autoUseSkillOnce = false;
    TriggerEffect(TriggerType::Skill);
  } else if (info.Type == SkillType::BasicAttack) {
    AddMp(kMpPerBasicAttack);
  }

  auto& cast = AddReport<FightReportRoleCastSkill>();
  cast.skillId = info.id;
  cast.targetIds = targetIds;
  cast.mp = mp;
  cast.attackSpeed = AttackCd();

  if (skill.fightEffectBox.IsChannelling()) {
    // No mp can be gained from here until UpdateSkill clears this, as AddMp turns gains away.
    skillChannelling = &skill;
  } else {
    AnnounceCast(skill);
    ReportSkillDone(skill, std::move(targetIds));
  }

  auto& gauges = AddReport<FightReportRoleHpMp>();
  gauges.hp = hp;
  gauges.mp = mp;
  actionEndTime = Time() + FromMilliseconds(info.EndTime);
  return true;
}

void FightRole::UpdateSkill(float nowTime) {
  for (size_t i = 0; i < listSkills.size(); ++i) {
    listSkills[i]->fightEffectBox.Update(nowTime);
  }
  if (!skillChannelling || skillChannelling->fightEffectBox.IsChannelling()) return;

  // The triggers may end the channelling themselves, or start another skill's.
  FightSkill& skill = *skillChannelling;
  AnnounceCast(skill);
  ReportSkillDone(skill, skill.fightEffectBox.GetEffectTargetIds());
  if (skillChannelling == &skill) skillChannelling = nullptr;
  // The recovery time counts from the end of the channelling, replacing the time set when the cast
  // began.
  actionEndTime = Time() + FromMilliseconds(skill.info->EndTime);
}

void FightRole::AnnounceCast(FightSkill& skill) {
  TriggerEffect(TriggerType::SkillCast);
  skill.fightEffectBox.Trigger(TriggerType::SkillCast, nullptr, TriggerSpace::OwnBox);
}

void FightRole::ReportSkillDone(const FightSkill& skill, std::vector<std::string> targetIds) {
  auto& report = AddReport<FightReportRoleSkillDone>();
  report.skillId = skill.info->id;
  report.targetIds = std::move(targetIds);
  report.mp = mp;
}

}  // namespace velkor
