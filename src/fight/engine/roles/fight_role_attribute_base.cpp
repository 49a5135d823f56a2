/*
 * Keeps a role's numbers as a base, percent bonuses on it, and the combined attribute record that
 * the getters read. Changes arrive by string key: AttrChange picks the base or the bonus record
 * from a trailing percent sign, and DoAttrChange adds the value to whatever the key names, then
 * has the combined record rebuilt. Values are summed without a note of their source, so whoever
 * made a change takes it back by sending the same key with the negated value.
 */
#include "fight/engine/roles/fight_role_attribute_base.h"

#include <string>
#include <utility>

namespace velkor {
namespace {

constexpr int kAttackPeriod = 150;
constexpr float kLeastDamageShare = 0.1f;

// "allDefense" stands here twice, once for each defense, so a lookup must go through the whole
// table instead of stopping at its first match.
constexpr std::pair<std::string_view, int FightRoleAttribution::*> kFieldKeys[] = {
    {"anger", &FightRoleAttribution::anger},
    {"attack", &FightRoleAttribution::attack},
    {"attackSpeed", &FightRoleAttribution::attackSpeed},
    {"crit", &FightRoleAttribution::crit},
    {"critBouns", &FightRoleAttribution::critBouns},
    {"defense", &FightRoleAttribution::defense},
    {"magicDefense", &FightRoleAttribution::magicDefense},
    {"allDefense", &FightRoleAttribution::defense},
    {"allDefense", &FightRoleAttribution::magicDefense},
    {"dodge", &FightRoleAttribution::dodge},
    {"hit", &FightRoleAttribution::hit},
    {"hp", &FightRoleAttribution::hp},
    {"range", &FightRoleAttribution::range},
    {"moveSpeed", &FightRoleAttribution::moveSpeed},
    {"damageReduction", &FightRoleAttribution::damageReduction},
    {"damageBouns", &FightRoleAttribution::damageBouns},
};

constexpr std::pair<std::string_view, RoleStatus> kStatusKeys[] = {
    {"dizz", RoleStatus::Dizz},
    {"silent", RoleStatus::Silent},
    {"undead", RoleStatus::Undead},
    {"immuneDebuff", RoleStatus::ImmuneDebuff},
    {"unselected", RoleStatus::Unselected},
    {"hide", RoleStatus::Hide},
    {"fly", RoleStatus::Fly},
};

}  // namespace

float DefensePiercing::Apply(float damage, int defense) const {
  // The percentage comes off before the flat part. With destroy 50, penetration 10 and defense
  // 100, 40 is blocked: damage 100 becomes 60, while damage 30 would fall below zero and is held
  // at a tenth, 3.
  const float blocked =
      (1 - FromPercent(destroy)) * static_cast<float>(defense) - static_cast<float>(penetration);
  return std::max(kLeastDamageShare * damage, damage - blocked);
}

void DefensePiercing::Add(const DefensePiercing& more) {
  Increase(destroy, more.destroy);
  Increase(penetration, more.penetration);
}

float FightRoleAttributeBase::AttackCd() const {
  return Ratio(kAttackPeriod, attribute.attackSpeed);
}

void FightRoleAttributeBase::AttrChange(std::string_view key, int value) {
  if (!key.ends_with('%')) {
    DoAttrChange(attributeBase, key, value);
    return;
  }
  std::string name(key);
  std::erase(name, '%');
  DoAttrChange(attributeBouns, name, value);
}

void FightRoleAttributeBase::StatusChange(RoleStatus status, int amount) {
  Increase(dicStatus[status], amount);
}

bool FightRoleAttributeBase::StatusCheck(RoleStatus status) const {
  const auto counter = dicStatus.find(status);
  if (counter == dicStatus.end() || counter->second <= 0) return false;

  switch (status) {
    case RoleStatus::Dizz:
    case RoleStatus::Silent:
      // The recursion ends after one step, because the immunities take the default case. The
      // suppressed counter is kept, so the status shows again if the immunity ends first.
      return !StatusCheck(RoleStatus::ImmuneControl);
    case RoleStatus::Fly:
      return !StatusCheck(RoleStatus::ImmuneFly);
    default:
      return true;
  }
}

void FightRoleAttributeBase::UpdateAttribute() {
  // Rebuilt from the totals each time, so bonuses add up and do not compound: 10 and 20 percent
  // count as 30 percent of the base.
  attribute = attributeBase + attributeBase * attributeBouns;
}

// The record matters for attributes alone. Modifiers and status counters have a single store, so
// their keys act the same with or without the percent sign.
void FightRoleAttributeBase::DoAttrChange(FightRoleAttribution& record, std::string_view key,
                                          int value) {
  const std::pair<std::string_view, int*> modifierKeys[] = {
      {"hpRestore", &hpRestore},
      {"mpRestore", &mpRestore},
      {"hpSucking", &hpSucking},
      {"defenseDestroy", &physicalPiercing.destroy},
      {"defensePenetration", &physicalPiercing.penetration},
      {"magicDefenseDestroy", &magicPiercing.destroy},
      {"magicDefensePenetration", &magicPiercing.penetration},
  };

  for (const auto& [name, field] : kFieldKeys) {
    if (name == key) Increase(record.*field, value);
  }
  for (const auto& [name, modifier] : modifierKeys) {
    if (name == key) Increase(*modifier, value);
  }
  for (const auto& [name, status] : kStatusKeys) {
    // Goes through the virtual StatusChange, so that an override also sees changes made by key.
    if (name == key) StatusChange(status, value);
  }
  UpdateAttribute();
}

}  // namespace velkor
