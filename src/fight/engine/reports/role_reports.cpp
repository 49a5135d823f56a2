/*
 * Lists the fields of each role report for recordings and scripts. Each `Describe` takes in the
 * shared `FightReport` fields through `Base` and then adds its own. The quoted names are separate
 * from the C++ member names, so a member can be renamed freely, while a changed string no longer
 * matches existing recordings and scripts. A new member needs its own `Field` line here.
 */
#include "fight/engine/reports/role_reports.h"

#include "platform/core/type_builder.h"

namespace velkor {

void FightReportRoleMove::Describe(TypeBuilder<FightReportRoleMove>& type) {
  using T = FightReportRoleMove;
  // `Base` supplies `id`, `type`, `playerId` and `time`, so they are not listed again.
  type.Base<FightReport>()
      .Field<&T::battlefield>("battlefield", Stored | Scripted)
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::position>("position", Stored | Scripted)
      .Field<&T::endTime>("endTime", Stored | Scripted);
}

// Has the same fields as `FightReportRoleMove`. In a recording only the `type` text, "RoleJump" or
// "RoleMove", tells them apart.
void FightReportRoleJump::Describe(TypeBuilder<FightReportRoleJump>& type) {
  using T = FightReportRoleJump;
  type.Base<FightReport>()
      .Field<&T::battlefield>("battlefield", Stored | Scripted)
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::position>("position", Stored | Scripted)
      .Field<&T::endTime>("endTime", Stored | Scripted);
}

// The key is "battlefield" here and in the move and jump reports, but "battlefieldId" in the
// cannon and ship events.
void FightReportRoleDie::Describe(TypeBuilder<FightReportRoleDie>& type) {
  using T = FightReportRoleDie;
  type.Base<FightReport>()
      .Field<&T::battlefield>("battlefield", Stored | Scripted)
      .Field<&T::roleId>("roleId", Stored | Scripted);
}

// `timeExecute` is a moment, not a delay: an attack reported at 10 that lands at 10.4 carries
// 10.4.
void FightReportRoleAttack::Describe(TypeBuilder<FightReportRoleAttack>& type) {
  using T = FightReportRoleAttack;
  type.Base<FightReport>()
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::targetId>("targetId", Stored | Scripted)
      .Field<&T::damageId>("damageId", Stored | Scripted)
      .Field<&T::timeExecute>("timeExecute", Stored | Scripted)
      .Field<&T::mp>("mp", Stored | Scripted)
      .Field<&T::attackCd>("attackCd", Stored | Scripted)
      .Field<&T::isHit>("isHit", Stored | Scripted);
}

// Look at `damageType`, `source` and `isHit` before taking `hurt` as lost hp, since cures,
// absorbed hits and misses use this class too.
void FightReportRoleHurt::Describe(TypeBuilder<FightReportRoleHurt>& type) {
  using T = FightReportRoleHurt;
  type.Base<FightReport>()
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::hp>("hp", Stored | Scripted)
      .Field<&T::hurt>("hurt", Stored | Scripted)
      .Field<&T::mp>("mp", Stored | Scripted)
      .Field<&T::source>("source", Stored | Scripted)
      .Field<&T::damageType>("damageType", Stored | Scripted)
      .Field<&T::isCrit>("isCrit", Stored | Scripted)
      .Field<&T::isHit>("isHit", Stored | Scripted);
}

// `attackSpeed` is an interval here, unlike the role attribute of that name, which is a rate. A
// fighter's rate of 100 attacks in 150 s corresponds to 1.5.
void FightReportRoleCastSkill::Describe(TypeBuilder<FightReportRoleCastSkill>& type) {
  using T = FightReportRoleCastSkill;
  type.Base<FightReport>()
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::skillId>("skillId", Stored | Scripted)
      .Field<&T::targetIds>("targetIds", Stored | Scripted)
      .Field<&T::mp>("mp", Stored | Scripted)
      .Field<&T::attackSpeed>("attackSpeed", Stored | Scripted);
}

// Need not follow a `FightReportRoleCastSkill`, because a skill that only reacts to a trigger is
// reported here as well.
void FightReportRoleSkillDone::Describe(TypeBuilder<FightReportRoleSkillDone>& type) {
  using T = FightReportRoleSkillDone;
  type.Base<FightReport>()
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::skillId>("skillId", Stored | Scripted)
      .Field<&T::targetIds>("targetIds", Stored | Scripted)
      .Field<&T::mp>("mp", Stored | Scripted);
}

// `stateNum` is a flag, not a count. `FightRole::StatusChange` sets it from the check made after
// the change, so it stays 1 while anything still keeps the status in force.
void FightReportRoleState::Describe(TypeBuilder<FightReportRoleState>& type) {
  using T = FightReportRoleState;
  type.Base<FightReport>()
      .Field<&T::state>("state", Stored | Scripted)
      .Field<&T::stateNum>("stateNum", Stored | Scripted)
      .Field<&T::roleId>("roleId", Stored | Scripted);
}

// These are absolute values, so a listener overwrites its own figures with them instead of adding.
void FightReportRoleHpMp::Describe(TypeBuilder<FightReportRoleHpMp>& type) {
  using T = FightReportRoleHpMp;
  type.Base<FightReport>()
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::hp>("hp", Stored | Scripted)
      .Field<&T::mp>("mp", Stored | Scripted);
}

// `value` is the argument that `FightRole::AttrChange` was given, recorded before the base class
// applies it.
void FightReportRoleAttributeChange::Describe(TypeBuilder<FightReportRoleAttributeChange>& type) {
  using T = FightReportRoleAttributeChange;
  type.Base<FightReport>()
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::attr>("attr", Stored | Scripted)
      .Field<&T::value>("value", Stored | Scripted);
}

void FightReportRoleAuraAdd::Describe(TypeBuilder<FightReportRoleAuraAdd>& type) {
  using T = FightReportRoleAuraAdd;
  type.Base<FightReport>()
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::auraId>("auraId", Stored | Scripted);
}

void FightReportRoleAuraRemove::Describe(TypeBuilder<FightReportRoleAuraRemove>& type) {
  using T = FightReportRoleAuraRemove;
  type.Base<FightReport>()
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::auraId>("auraId", Stored | Scripted);
}

// Another stack comes as a further report with the same `roleId` and `buffId`, so a listener must
// update its entry, not add a second one.
void FightReportBuffAdd::Describe(TypeBuilder<FightReportBuffAdd>& type) {
  using T = FightReportBuffAdd;
  type.Base<FightReport>()
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::buffId>("buffId", Stored | Scripted)
      .Field<&T::level>("level", Stored | Scripted)
      .Field<&T::endTime>("endTime", Stored | Scripted)
      .Field<&T::stack>("stack", Stored | Scripted);
}

void FightReportBuffRemove::Describe(TypeBuilder<FightReportBuffRemove>& type) {
  using T = FightReportBuffRemove;
  type.Base<FightReport>()
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::buffId>("buffId", Stored | Scripted);
}

// The shield's strength is not part of the report. What it absorbs shows up in
// `FightReportRoleHurt`.
void FightReportShieldAdd::Describe(TypeBuilder<FightReportShieldAdd>& type) {
  using T = FightReportShieldAdd;
  type.Base<FightReport>()
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::shieldId>("shieldId", Stored | Scripted);
}

void FightReportShieldRemove::Describe(TypeBuilder<FightReportShieldRemove>& type) {
  using T = FightReportShieldRemove;
  type.Base<FightReport>()
      .Field<&T::roleId>("roleId", Stored | Scripted)
      .Field<&T::shieldId>("shieldId", Stored | Scripted);
}

}  // namespace velkor
