/*
 * Applies named changes to a ship's attributes by way of a table, so that a name needs a row here
 * and no code of its own. `DoAttrChange` finds the row, resolves a percentage and adds the amount
 * to `attributePlus`; `attribute` follows only when `UpdateAttribute` adds up the base and the
 * changes. Most percentages are taken of the base, so repeated ones add up instead of compounding.
 */
#include <algorithm>
#include <string_view>
#include <variant>

#include "fight/engine/duel/fight_composite_role.h"
#include "fight/engine/fight_math.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/text.h"

namespace velkor {
namespace {

using A = FightAttributionShip;
using Field = std::variant<int A::*, float A::*>;

/// What a "%" after the name turns the value into.
enum class Percent {
  // The value stays as it is, with or without the "%".
  Nothing,
  OfBase,
  // Lets armour give a shield: the field changed is the shield, but the share is of the base
  // armour.
  OfBaseArmor,
  // For a base of 90, a value of 0.1 gives 0.1 + 9 = 9.1, of which `AddWhole` adds 9.
  OfBasePlusValue,
  OfCurrent,
};

/// What the amount does to the attribute.
enum class Change {
  // The amount is still logged and returned.
  Nothing,
  AddWhole,
  AddExact,
  Quicken,  ///< Comes off the time between shots.
  Shield,   ///< Adds whole points, and moves the present shield along.
};

struct AttributeRule {
  std::string_view name;
  Field field;
  Percent percent;
  Change change;
};

// Names stand here without their "%", which is stripped before the lookup. Two rows may share a
// field, as the two shields do.
constexpr AttributeRule kRules[] = {
    {"hp", &A::hp, Percent::OfBase, Change::AddWhole},
    {"attack", &A::attack, Percent::OfBase, Change::AddWhole},
    {"armor", &A::armor, Percent::OfBase, Change::AddWhole},
    {"dodge", &A::dodge, Percent::OfBase, Change::AddWhole},
    {"speed", &A::speed, Percent::OfBase, Change::AddWhole},
    {"crit", &A::crit, Percent::OfBase, Change::AddWhole},
    {"hit", &A::hit, Percent::OfBasePlusValue, Change::AddWhole},
    {"atf", &A::fireDefense, Percent::OfBase, Change::AddWhole},
    {"atl", &A::leakingDefense, Percent::OfBase, Change::AddWhole},
    {"acir", &A::sailorDefense, Percent::OfBase, Change::AddWhole},
    {"weaponDefense", &A::weaponDefense, Percent::OfBase, Change::AddWhole},
    {"drunkenDefense", &A::drunkenDefense, Percent::OfCurrent, Change::Nothing},
    {"damageBonus", &A::damageBonus, Percent::OfBase, Change::AddExact},
    {"damageReduction", &A::damageReduction, Percent::OfBase, Change::AddExact},
    {"ratesOfFire", &A::ratesOfFire, Percent::OfBase, Change::Quicken},
    {"shield", &A::shield, Percent::Nothing, Change::Shield},
    {"armorShield", &A::shield, Percent::OfBaseArmor, Change::Shield},
    {"silence", &A::silence, Percent::Nothing, Change::AddWhole},
    {"undead", &A::undead, Percent::Nothing, Change::AddWhole},
    {"immuneDebuff", &A::immuneDebuff, Percent::Nothing, Change::AddWhole},
    {"invincible", &A::invincible, Percent::Nothing, Change::AddWhole},
    {"fireDamageDefense", &A::fireDamageDefense, Percent::Nothing, Change::AddWhole},
    {"fireDamageBouns", &A::fireDamageBouns, Percent::Nothing, Change::AddWhole},
    {"leakingDamageDefense", &A::leakingDamageDefense, Percent::Nothing, Change::AddWhole},
    {"leakingDamageBouns", &A::leakingDamageBouns, Percent::Nothing, Change::AddWhole},
};
// Stands in for a name that is not in the table. Its field is never touched, since neither of its
// rules reads or writes one.
constexpr AttributeRule kUnknown = {"", &A::hp, Percent::Nothing, Change::Nothing};

const AttributeRule& RuleFor(std::string_view name) {
  const auto found = std::ranges::find(kRules, name, &AttributeRule::name);
  return found == std::end(kRules) ? kUnknown : *found;
}

float Read(const A& attributes, Field field) {
  return std::visit([&](auto member) { return static_cast<float>(attributes.*member); }, field);
}

void Add(A& attributes, Field field, float amount) {
  // `whole` points at the pointer to member inside the variant, hence the two stars below.
  if (const auto* whole = std::get_if<int A::*>(&field)) {
    Increase(attributes.**whole, ToInt(amount));
  } else {
    attributes.*std::get<float A::*>(field) += amount;
  }
}

// With a base attack of 500, "attack%" and 0.2 give 100.
float ResolvePercent(const AttributeRule& rule, float value, const FightCompositeRole& role) {
  switch (rule.percent) {
    case Percent::OfBase:
      return value * Read(role.attributeBase, rule.field);
    case Percent::OfBaseArmor:
      return value * role.attributeBase.armor;
    case Percent::OfBasePlusValue:
      return value + value * Read(role.attributeBase, rule.field);
    case Percent::OfCurrent:
      return value * Read(role.attribute, rule.field);
    case Percent::Nothing:
      break;
  }
  return value;
}

}  // namespace

// Builds `attribute` anew, so anything written straight into it is lost unless
// `SaveAttributeAsBase` was called first.
void FightCompositeRole::UpdateAttribute() {
  attribute = attributeBase + attributePlus;
  _needUpdate = false;
}

// Call `UpdateAttribute` before this: changes that `attribute` does not show yet are dropped with
// `attributePlus`.
void FightCompositeRole::SaveAttributeAsBase() {
  attributeBase = attribute;
  attributePlus = {};
}

float FightCompositeRole::DoAttrChange(std::string type, float value) {
  const bool isPercent = type.ends_with('%');
  if (isPercent) type.pop_back();
  const AttributeRule& rule = RuleFor(type);
  const float amount = isPercent ? ResolvePercent(rule, value, *this) : value;
  const int whole = ToInt(amount);

  switch (rule.change) {
    case Change::AddWhole:
      // Truncated here because `Add` converts only for whole fields; armour is a float and would
      // otherwise keep its fraction. Both 2.7 and -2.7 lose the 0.7.
      Add(attributePlus, rule.field, std::trunc(amount));
      break;
    case Change::AddExact:
      Add(attributePlus, rule.field, amount);
      break;
    case Change::Quicken:
      // A positive change shortens the wait between shots, but the caller still gets the positive
      // amount back.
      Add(attributePlus, rule.field, -amount);
      _needUpdate = true;
      break;
    case Change::Shield:
      Add(attributePlus, rule.field, amount);
      // `attribute.shield` is still the maximum from before this change. A gain also fills the
      // present shield: 80 and 30 make 110. A loss only caps it: with a maximum of 100, -30 cuts
      // 80 to 70 but leaves 50 alone.
      shield = amount > 0 ? Saturate(int64_t{shield} + whole)
                          : std::min(shield, Saturate(int64_t{attribute.shield} + whole));
      break;
    case Change::Nothing:
      break;
  }
  Log::Info("attr change id:{} effect:{} bouns:{} value:{}", id, type,
            FormatNumber(std::abs(value)), whole);
  return amount;
}

void FightCompositeRole::DoEffectAttr(const std::string& type, float value) {
  DoAttrChange(type, value);
  UpdateAttribute();
}

}  // namespace velkor
