#pragma once

namespace velkor {

/// The events that an effect can be bound to. docs/fight_rules.md says who hears each.
enum class TriggerType {
  None = 0,  ///< The skill is cast.
  AttackBefore = 1,
  AttackAfter = 2,
  AttackDataAttackerHitBefore = 3,
  AttackDataExecuted = 4,
  Time = 6,
  Skill = 10,
  SkillCast = 11,
  AttackDataTargetHurtBefore = 20,
  AttackDataTargetDamageBefore = 21,
  AttackDataTargetHurtAfter = 22,
  AttackDataAttackerDamageBefore = 23,
  Buff = 30,
  BuffStack = 31,
  BuffAdded = 32,
  BuffRemoved = 33,
  AttackDataAttackerHit = 40,
  AttackDataTargetHit = 41,
  Kill = 50,
  PrepareFight = 60,
  Init = 61,
  Start = 62,
  AttackDataTargetCureBefore = 70,
  AttackDataAttackerCureHit = 71,
  AttackDataTargetCureHit = 72,
  AttackDataAttackerCureBefore = 73,
  AuraAdd = 80,
  AuraRemove = 81,
  AuraEnter = 82,
  AuraExit = 83,
  AuraHas = 84,
  AuraNone = 85,
  AuraCreate = 86,
  AuraEnd = 87,
  Die = 90,
  Dying = 91,
  ShieldCreated = 100,
  TargetChange = 110,
  MpMax = 120,
  OutControl = 130,
};

/// Whose events an effect listens to.
enum class TriggerSpace {
  Role = 0,    ///< Everything that happens to the role.
  OwnBox = 1,  ///< Only what its own skill or buff brought about.
};

}  // namespace velkor
