/*
 * Binds the fields of the fight table rows to their names in the data, and picks the value for a
 * level out of a per-level list. Each Describe passes the builder one name and one member pointer
 * per field. The names are literals apart from the members, so renaming a member leaves the data
 * format alone, while editing a literal changes it.
 */
#include "fight/engine/data/table_rows.h"

#include "platform/core/math.h"
#include "platform/core/type_builder.h"

namespace velkor {

int AtLevel(const PerLevel& values, int level) {
  // Without this test the clamp below would get the range 1 to 0, and an empty list has no element
  // to return.
  if (values.empty()) return 0;
  // Levels count from 1 and indexes from 0. With {10, 20, 30}, level 2 reads index 1 and gives 20,
  // level 0 is raised to 1 and gives 10, and level 9 is lowered to 3 and gives 30.
  return values[Clamp(level, 1, static_cast<int>(values.size())) - 1];
}

void FightSkillInfo::Describe(TypeBuilder<FightSkillInfo>& type) {
  using T = FightSkillInfo;
  type.Field<&T::id>("id", Stored)
      .Field<&T::Type>("Type", Stored)
      .Field<&T::EndTime>("EndTime", Stored)
      .Field<&T::effectIds>("effectIds", Stored)
      .Field<&T::MagicEffect>("MagicEffect", Stored)
      .Field<&T::MagicEffectSound>("MagicEffectSound", Stored)
      .Field<&T::Resources>("Resources", Stored)
      .Field<&T::ResourcesSound>("ResourcesSound", Stored)
      .Field<&T::SkillAct>("SkillAct", Stored);
}

void FightBuffInfo::Describe(TypeBuilder<FightBuffInfo>& type) {
  using T = FightBuffInfo;
  // Only duration and attrValue are lists by level; interval, count and stack are single numbers
  // that hold for every level the row serves.
  type.Field<&T::id>("id", Stored)
      .Field<&T::isclear>("isclear", Stored)
      .Field<&T::trigger>("trigger", Stored)
      .Field<&T::interval>("interval", Stored)
      .Field<&T::duration>("duration", Stored)
      .Field<&T::count>("count", Stored)
      .Field<&T::effectIds>("effectIds", Stored)
      .Field<&T::damageId>("damageId", Stored)
      .Field<&T::attr>("attr", Stored)
      .Field<&T::attrValue>("attrValue", Stored)
      .Field<&T::stack>("stack", Stored)
      .Field<&T::resource>("resource", Stored)
      .Field<&T::icon>("icon", Stored);
}

void FightEffectActionInfo::Describe(TypeBuilder<FightEffectActionInfo>& type) {
  using T = FightEffectActionInfo;
  // This record has no key of its own and lives inside an effect's actionInfos, so several links
  // of a chain may share an id.
  type.Field<&T::id>("id", Stored)
      .Field<&T::step>("step", Stored)
      .Field<&T::valuesType>("valuesType", Stored)
      .Field<&T::values>("values", Stored)
      .Field<&T::keys>("keys", Stored);
}

void FightEffectInfo::Describe(TypeBuilder<FightEffectInfo>& type) {
  using T = FightEffectInfo;
  type.Field<&T::id>("id", Stored)
      .Field<&T::trigger>("trigger", Stored)
      .Field<&T::cd>("cd", Stored)
      .Field<&T::space>("space", Stored)
      .Field<&T::actionInfos>("actionInfos", Stored);
}

void FightSkillEffectData::Describe(TypeBuilder<FightSkillEffectData>& type) {
  using T = FightSkillEffectData;
  // The three lists are told apart by number: an action's valuesType of 2 refers to value2 of the
  // row that shares the effect's id.
  type.Field<&T::id>("id", Stored)
      .Field<&T::value1>("value1", Stored)
      .Field<&T::value2>("value2", Stored)
      .Field<&T::value3>("value3", Stored);
}

void FightDamageInfo::Describe(TypeBuilder<FightDamageInfo>& type) {
  using T = FightDamageInfo;
  // The key of this row is damageId, not id. Its bouns counts in thousandths, so 150 stands for
  // 0.15 of the base.
  type.Field<&T::damageId>("damageId", Stored)
      .Field<&T::type>("type", Stored)
      .Field<&T::damage>("damage", Stored)
      .Field<&T::damageBase>("damageBase", Stored)
      .Field<&T::bouns>("bouns", Stored)
      .Field<&T::Resources>("Resources", Stored);
}

void FightShieldInfo::Describe(TypeBuilder<FightShieldInfo>& type) {
  using T = FightShieldInfo;
  // Here bouns is a percentage, so 150 stands for 1.5 times the base, ten times what the same
  // number means in a damage row.
  type.Field<&T::id>("id", Stored)
      .Field<&T::duration>("duration", Stored)
      .Field<&T::shield>("shield", Stored)
      .Field<&T::properties>("properties", Stored)
      .Field<&T::bouns>("bouns", Stored)
      .Field<&T::type>("type", Stored)
      .Field<&T::resource>("resource", Stored);
}

void FightAuraInfo::Describe(TypeBuilder<FightAuraInfo>& type) {
  using T = FightAuraInfo;
  // Unlike a buff, an aura has one duration for all levels; only attrValue varies with the level.
  type.Field<&T::id>("id", Stored)
      .Field<&T::targetType>("targetType", Stored)
      .Field<&T::effectIds>("effectIds", Stored)
      .Field<&T::zone>("zone", Stored)
      .Field<&T::range>("range", Stored)
      .Field<&T::duration>("duration", Stored)
      .Field<&T::attr>("attr", Stored)
      .Field<&T::attrValue>("attrValue", Stored)
      .Field<&T::resource>("resource", Stored);
}

void FireFightInfo::Describe(TypeBuilder<FireFightInfo>& type) {
  using T = FireFightInfo;
  // FightType doubles as the row's key, so each kind can occur only once in the table.
  type.Field<&T::FightType>("FightType", Stored).Field<&T::FightNum>("FightNum", Stored);
}

}  // namespace velkor
