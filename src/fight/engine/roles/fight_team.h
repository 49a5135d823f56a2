#pragma once

#include "fight/engine/roles/fight_role.h"

namespace velkor {

/// The role that carries a side's team skills. It stands nowhere and never has a target, so its
/// skills act through triggers only.
class FightTeam : public FightRole {
 public:
  FightTeam(FightStore& store, const std::string& teamId, FightTypeCode fightType,
            const std::vector<FightSkillData>& skills);

 private:
  bool AcceptsSkill(SkillType skillType) const override;

  const FightTypeCode fightType;
};

}  // namespace velkor
