#pragma once

#include "fight/engine/roles/fight_role.h"

namespace velkor {

/// A crew member on deck: walks up to the nearest enemy it can reach, attacks it, and casts its
/// main skill when its gauge is full.
class FightRoleFighter : public FightRole {
 public:
  explicit FightRoleFighter(const RoleSetup& setup) : FightRoleFighter(RoleType::Fighter, setup) {}

  void Attack() override;

  /// Takes a step in a random direction, drifting back to where it belongs.
  void Idle();

 protected:
  FightRoleFighter(RoleType type, const RoleSetup& setup);

 private:
  bool AcceptsSkill(SkillType skillType) const override;
  bool CastSkill() override { return FightRole::CastSkill(SkillType::Main); }
  void FindTarget() override { target = FindAttackTarget(); }
  FightRole* FindAttackTarget() override;
  void MoveTarget(float nowTime) override;
};

/// A fighter called up by another role. It fights for its master's side but decides no battle.
class FightRoleSummon : public FightRoleFighter {
 public:
  FightRoleSummon(FightRole& master, const RoleSetup& setup)
      : FightRoleFighter(RoleType::Summon, setup), master(master) {}

  FightRole& master;
};

/// Whether skills of that type are for crew, as against ships and cannons.
bool IsCrewSkill(SkillType type);

}  // namespace velkor
