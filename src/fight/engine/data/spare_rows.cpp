/*
 * Registers the fields of five record types with the type builder, each member pointer paired with
 * its name. Four of them are rows that also supply a key through GetKey; SkillEffectInfo is a
 * plain record without one. The types do not refer to each other, so each can change alone, but a
 * member and its call here have to be added or removed together.
 */
#include "fight/engine/data/spare_rows.h"

#include "platform/core/type_builder.h"

namespace velkor {

// EffectID and EffectLv together make the key, so "burn" at level 2 is "burn_2" and the levels of
// one effect are separate rows. The remaining fields fall into groups for the condition, the
// action, the hurt, the repair and the buffs. Proportions and limits are floats, while the type
// codes are whole numbers.
void FightEffectInfo_O::Describe(TypeBuilder<FightEffectInfo_O>& type) {
  using T = FightEffectInfo_O;
  type.Field<&T::EffectID>("EffectID", Stored)
      .Field<&T::EffectLv>("EffectLv", Stored)
      .Field<&T::ConditionTarget>("ConditionTarget", Stored)
      .Field<&T::ConditionType>("ConditionType", Stored)
      .Field<&T::ConditionPredicate>("ConditionPredicate", Stored)
      .Field<&T::ConditionValue>("ConditionValue", Stored)
      .Field<&T::ActionTarget>("ActionTarget", Stored)
      .Field<&T::ActionType>("ActionType", Stored)
      .Field<&T::ActionValue>("ActionValue", Stored)
      .Field<&T::hurtBaseType>("hurtBaseType", Stored)
      .Field<&T::hurtProportion>("hurtProportion", Stored)
      .Field<&T::hurtMaxType>("hurtMaxType", Stored)
      .Field<&T::hurtMaxValue>("hurtMaxValue", Stored)
      .Field<&T::repairBaseType>("repairBaseType", Stored)
      .Field<&T::repairProportion>("repairProportion", Stored)
      .Field<&T::buffId>("buffId", Stored)
      .Field<&T::hurtEffectByBuff>("hurtEffectByBuff", Stored)
      .Field<&T::repairEffectByBuff>("repairEffectByBuff", Stored)
      .Field<&T::SkillHitEffect1>("SkillHitEffect1", Stored)
      .Field<&T::SkillHitEffect2>("SkillHitEffect2", Stored);
}

// The text and the number of a trigger have a field each, so neither has to be parsed out of the
// other.
void FightTriggerInfo::Describe(TypeBuilder<FightTriggerInfo>& type) {
  using T = FightTriggerInfo;
  type.Field<&T::ID>("ID", Stored)
      .Field<&T::trigger>("trigger", Stored)
      .Field<&T::action>("action", Stored)
      .Field<&T::rate>("rate", Stored)
      .Field<&T::valueString>("valueString", Stored)
      .Field<&T::valueFloat>("valueFloat", Stored);
}

void FightEquipInfo::Describe(TypeBuilder<FightEquipInfo>& type) {
  using T = FightEquipInfo;
  type.Field<&T::ID>("ID", Stored)
      .Field<&T::Type>("Type", Stored)
      .Field<&T::AddValue>("AddValue", Stored);
}

// Attack, Defense, HP and GunAttack are strings here, while FightSeamanData holds fields of the
// same names as integers. A value cannot pass from one to the other without being converted.
void FightRoleInfo::Describe(TypeBuilder<FightRoleInfo>& type) {
  using T = FightRoleInfo;
  type.Field<&T::CrewID>("CrewID", Stored)
      .Field<&T::Resource>("Resource", Stored)
      .Field<&T::HeadRes>("HeadRes", Stored)
      .Field<&T::Loadtime>("Loadtime", Stored)
      .Field<&T::MoveSpeed>("MoveSpeed", Stored)
      .Field<&T::SendTime>("SendTime", Stored)
      .Field<&T::DeadTime>("DeadTime", Stored)
      .Field<&T::IniAnger>("IniAnger", Stored)
      .Field<&T::MaxAnger>("MaxAnger", Stored)
      .Field<&T::AttackSpeed>("AttackSpeed", Stored)
      .Field<&T::BodyDodge>("BodyDodge", Stored)
      .Field<&T::BodyHit>("BodyHit", Stored)
      .Field<&T::BodyCrit>("BodyCrit", Stored)
      .Field<&T::Attack>("Attack", Stored)
      .Field<&T::Defense>("Defense", Stored)
      .Field<&T::HP>("HP", Stored)
      .Field<&T::ReloadSpeed>("ReloadSpeed", Stored)
      .Field<&T::GunCrit>("GunCrit", Stored)
      .Field<&T::GunHit>("GunHit", Stored)
      .Field<&T::GunAttack>("GunAttack", Stored)
      .Field<&T::Range>("Range", Stored);
}

// There is room for a single pair of valuekey1 and value1, while spawn is a list of strings and
// can hold several entries or none.
void SkillEffectInfo::Describe(TypeBuilder<SkillEffectInfo>& type) {
  using T = SkillEffectInfo;
  type.Field<&T::id>("id", Stored)
      .Field<&T::type>("type", Stored)
      .Field<&T::targetType>("targetType", Stored)
      .Field<&T::targetNum>("targetNum", Stored)
      .Field<&T::damageType>("damageType", Stored)
      .Field<&T::damage>("damage", Stored)
      .Field<&T::triggerType>("triggerType", Stored)
      .Field<&T::spawn>("spawn", Stored)
      .Field<&T::valuekey1>("valuekey1", Stored)
      .Field<&T::value1>("value1", Stored);
}

}  // namespace velkor
