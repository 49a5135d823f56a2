/*
 * Tells the type builder which fields the input records of a fight have, and under which names.
 * Each Describe chains one Field call per member, pairing a member pointer with a string. The
 * records nest: a fight holds two sides, and a side holds its player, ship, crew and team skills.
 * The strings are separate from the members, so renaming a member leaves its registered name as it
 * was, and a new member stays unknown to the builder until it gets a call here.
 */
#include "fight/engine/data/fight_data.h"

#include "platform/core/type_builder.h"

namespace velkor {

// Shared by crew, ships and teams, so a change here reaches all three lists of skills.
void FightSkillData::Describe(TypeBuilder<FightSkillData>& type) {
  using T = FightSkillData;
  type.Field<&T::skillID>("skillID", Stored).Field<&T::level>("level", Stored);
}

// Fighter and cannon stats are registered side by side, whichever battle the crew member is meant
// for. Capitals vary between the names, as in uid and Tag.
void FightSeamanData::Describe(TypeBuilder<FightSeamanData>& type) {
  using T = FightSeamanData;
  type.Field<&T::uid>("uid", Stored)
      .Field<&T::roleId>("roleId", Stored)
      .Field<&T::crewID>("crewID", Stored)
      .Field<&T::Resource>("Resource", Stored)
      .Field<&T::AttackRes>("AttackRes", Stored)
      .Field<&T::Tag>("Tag", Stored)
      .Field<&T::Position>("Position", Stored)
      .Field<&T::Attack>("Attack", Stored)
      .Field<&T::AttackSpeed>("AttackSpeed", Stored)
      .Field<&T::BodyCrit>("BodyCrit", Stored)
      .Field<&T::BodyHit>("BodyHit", Stored)
      .Field<&T::GunAttack>("GunAttack", Stored)
      .Field<&T::ReloadSpeed>("ReloadSpeed", Stored)
      .Field<&T::GunCrit>("GunCrit", Stored)
      .Field<&T::GunHit>("GunHit", Stored)
      .Field<&T::BodyDodge>("BodyDodge", Stored)
      .Field<&T::Defense>("Defense", Stored)
      .Field<&T::MagicDefense>("MagicDefense", Stored)
      .Field<&T::HP>("HP", Stored)
      .Field<&T::CurHp>("CurHp", Stored)
      .Field<&T::CurMp>("CurMp", Stored)
      .Field<&T::MaxAnger>("MaxAnger", Stored)
      .Field<&T::MoveSpeed>("MoveSpeed", Stored)
      .Field<&T::Range>("Range", Stored)
      .Field<&T::Level>("Level", Stored)
      .Field<&T::Star>("Star", Stored)
      .Field<&T::SkillData>("SkillData", Stored);
}

void FightShipData::Describe(TypeBuilder<FightShipData>& type) {
  using T = FightShipData;
  type.Field<&T::ShipID>("ShipID", Stored)
      .Field<&T::Resources>("Resources", Stored)
      .Field<&T::ResourcesType>("ResourcesType", Stored)
      .Field<&T::CurHp>("CurHp", Stored)
      .Field<&T::HP>("HP", Stored)
      .Field<&T::Armor>("Armor", Stored)
      .Field<&T::Dodge>("Dodge", Stored)
      .Field<&T::DamageReduction>("DamageReduction", Stored)
      .Field<&T::FireDefense>("FireDefense", Stored)
      .Field<&T::LeakingDefense>("LeakingDefense", Stored)
      .Field<&T::WeaponDefense>("WeaponDefense", Stored)
      .Field<&T::SkillData>("SkillData", Stored);
}

void FightPlayerInfo::Describe(TypeBuilder<FightPlayerInfo>& type) {
  using T = FightPlayerInfo;
  type.Field<&T::userID>("userID", Stored)
      .Field<&T::nickName>("nickName", Stored)
      .Field<&T::userIcon>("userIcon", Stored)
      .Field<&T::camp>("camp", Stored);
}

void FightPlayerData::Describe(TypeBuilder<FightPlayerData>& type) {
  using T = FightPlayerData;
  // The ship is registered as an optional, which keeps a missing ship distinct from one whose
  // numbers are all 0.
  type.Field<&T::userData>("userData", Stored)
      .Field<&T::shipData>("shipData", Stored)
      .Field<&T::seamanData>("seamanData", Stored)
      .Field<&T::teamSkills>("teamSkills", Stored);
}

void FightData::Describe(TypeBuilder<FightData>& type) {
  using T = FightData;
  // Both sides are optional too, so that CheckFightData can name the one that is missing.
  type.Field<&T::selfBattleData>("selfBattleData", Stored)
      .Field<&T::enemyBattleData>("enemyBattleData", Stored);
}

}  // namespace velkor
