#pragma once

#include <map>
#include <string_view>

#include "fight/engine/data/fight_codes.h"
#include "fight/engine/roles/attribution.h"

namespace velkor {

/// How much of a target's physical or magic defense an attack ignores.
struct DefensePiercing {
  /// What gets through of `damage` against `defense`: at least a tenth.
  float Apply(float damage, int defense) const;
  void Add(const DefensePiercing& more);

  int destroy = 0;      ///< Percent.
  int penetration = 0;  ///< Flat.
};

/// The numbers of a role: attributes, combat modifiers and status counters.
class FightRoleAttributeBase {
 public:
  explicit FightRoleAttributeBase(const FightRoleAttribution& base) : attributeBase(base) {}
  virtual ~FightRoleAttributeBase() = default;

  FightRoleAttributeBase(const FightRoleAttributeBase&) = delete;
  FightRoleAttributeBase& operator=(const FightRoleAttributeBase&) = delete;

  /// Seconds between attacks; infinite at speed 0.
  virtual float AttackCd() const;
  virtual int HpMax() const { return attribute.hp; }
  virtual int AttackPower() const { return attribute.attack; }
  virtual int Dodge() const { return attribute.dodge; }
  virtual int Defense() const { return attribute.defense; }
  virtual int MagicDefense() const { return attribute.magicDefense; }
  int MpMax() const { return attribute.anger; }
  int Crit() const { return attribute.crit; }
  int CritBouns() const { return attribute.critBouns; }
  int Hit() const { return attribute.hit; }
  int Range() const { return attribute.range; }
  int MoveSpeed() const { return attribute.moveSpeed; }
  float DamageBouns() const { return FromPercent(attribute.damageBouns); }
  float DamageReduction() const { return FromPercent(attribute.damageReduction); }
  const FightRoleAttribution& AttributeBase() const { return attributeBase; }

  /// Adds to the attribute, modifier or status counter named by `key`; with a "%" at its end, to
  /// the attribute's percent bonus. An unknown key changes nothing.
  virtual void AttrChange(std::string_view key, int value);

  /// Counters nest, so that overlapping sources of one status end in any order.
  virtual void StatusChange(RoleStatus status, int amount);

  /// Whether the counter is above 0 and no immunity suppresses the status.
  bool StatusCheck(RoleStatus status) const;

  int hpSucking = 0;  ///< Percent of a hit taken that comes back as a cure.
  int mpRestore = 0;  ///< Percent more of every mp gain.
  int hpRestore = 0;  ///< Percent more of every cure received.
  DefensePiercing physicalPiercing;
  DefensePiercing magicPiercing;

 protected:
  /// Leaves the current hp and mp as they are.
  virtual void UpdateAttribute();

  FightRoleAttribution attribute;  ///< Base plus bonus.

 private:
  void DoAttrChange(FightRoleAttribution& record, std::string_view key, int value);

  FightRoleAttribution attributeBase;
  FightRoleAttribution attributeBouns;  ///< Percent.
  std::map<RoleStatus, int> dicStatus;
};

}  // namespace velkor
