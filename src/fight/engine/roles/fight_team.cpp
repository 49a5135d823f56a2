/*
 * Sets up the role behind a side's team skills, and lets the kind of fight decide which skills it
 * keeps.
 */
#include "fight/engine/roles/fight_team.h"

#include "fight/engine/roles/fight_role_fighter.h"

namespace velkor {
namespace {

constexpr int kTeamMpMax = 100;

}  // namespace

FightTeam::FightTeam(FightStore& store, const std::string& teamId, FightTypeCode fightType,
                     const std::vector<FightSkillData>& skills)
    : FightRole(
          RoleType::Team,
          {.store = &store, .teamId = teamId, .uid = teamId, .attributes = {.anger = kTeamMpMax}}),
      fightType(fightType) {
  id = teamId;
  UpdateAttribute();
  // Has to wait until fightType is set, because AcceptsSkill reads it for each skill.
  SkillCreate(skills);
}

bool FightTeam::AcceptsSkill(SkillType skillType) const {
  switch (fightType) {
    case FightTypeCode::Crew:
      return IsCrewSkill(skillType);
    case FightTypeCode::Ship:
      // In a ship battle only gunnery and fleet skills are kept.
      return skillType == SkillType::Gunnery || skillType == SkillType::Fleet;
  }
  return true;
}

}  // namespace velkor
