#pragma once

#include <array>
#include <optional>

#include "fight/engine/roles/fight_role.h"

namespace velkor {

/// A fire or a leak on a ship.
struct FightRoleShipEventData {
  /// The share of the ship's maximum hp that one tick costs.
  float GetDamage() const;

  int index = 0;  ///< Its slot, which is also its place on the deck.
  ShipEvent type = ShipEvent::Fire;
  int level = 0;  ///< How far a fire has grown.
  float startTime = 0;
  float lastHurtTime = 0;
  float rescueTime = 0;  ///< When it will be over; 0 while nobody sees to it.
};

/// A side's ship. In a ship battle it takes the hits, catches fire and leaks, and its sinking ends
/// the fight. In a crew battle it is only reported, never placed or stepped.
class FightRoleShip : public FightRole {
 public:
  static constexpr int kEventSlots = 7;

  /// The role attributes of `setup` stay zero: a ship has no gauge and makes no attack.
  FightRoleShip(const RoleSetup& setup, const FightShipAttribution& attributes);

  int HpMax() const override { return shipAttribute.hp; }
  int AttackPower() const override;
  int Dodge() const override { return shipAttribute.dodge; }
  int Defense() const override { return shipAttribute.defense; }

  void Init() override;
  void Update(float nowTime) override;
  void AttackDataDefense(FightAttackData& data) const override;
  void DoHurt(int hurt, bool isCrit, DamageSourceType source, FightDamageType damageType) override;
  void Die() override;

  /// Starts a fire or a leak, if a slot is free.
  void EventAdd(ShipEvent event);

  /// The player's help: the event in that slot, if any, goes on for nine more seconds and ends.
  void EventRescue(int index);

 private:
  void UpdateAttribute() override;
  bool AcceptsSkill(SkillType skillType) const override;
  bool CheckAttackDistance() override { return true; }

  /// Its gunnery skills in rotation. Only a ship with a target gets here, and none looks for one.
  bool CheckSkill() const override;
  bool CastSkill() override;

  void ShakeCannon(int hurt);
  void RollHazards();
  void UpdateEvent(FightRoleShipEventData& event, float nowTime);
  void ReportEvent(const FightRoleShipEventData& event);

  FightShipAttribution shipAttribute;
  FightShipAttribution shipAttributeBase;
  FightShipAttribution shipAttributeBouns;
  size_t skillIndex = 0;
  std::array<std::optional<FightRoleShipEventData>, kEventSlots> listShipEvents;
};

}  // namespace velkor
