#pragma once

#include "fight/engine/roles/fight_role.h"

namespace velkor {

/// A crew member at a gun in a ship battle. It fires at the other ship until it has to reload or
/// breaks down, and cannot be hurt.
class FightRoleCannon : public FightRole {
 public:
  static constexpr int numMax = 5;  ///< Shots between reloads.

  explicit FightRoleCannon(const RoleSetup& setup);

  float AttackCd() const override;
  int MagicDefense() const override { return Defense(); }
  void PrepareFight() override;
  void Attack() override;
  void DoHurt(int, bool, DamageSourceType, FightDamageType) override {}

  /// Whether it is reloading or broken down.
  bool IsBroken() const { return brokenEndTime > 0 || reloadEndTime > 0; }

  /// Breaks down, unless it is out of action already.
  void CannonBroken();

  /// The player's help: the reload or repair ends at the cannon's next step.
  void EventClear(CannonEvent event);

  /// The report of when it fires next. Its time is 0, whenever it is raised.
  std::shared_ptr<FightReport> MakeInfoReport() const;

 private:
  bool AcceptsSkill(SkillType skillType) const override;
  bool CastSkill() override { return FightRole::CastSkill(SkillType::Gunnery); }
  float& LastAttackTime() override { return lastFireTime; }
  bool CheckAttackDistance() override;
  void FindTarget() override;

  int DrawFirstMagazine() const;
  void ReportEvent(CannonEvent event, float endTime);

  float lastFireTime = 0;   ///< It fires once the clock has passed this.
  float reloadEndTime = 0;  ///< 0 when not reloading.
  float brokenEndTime = 0;  ///< 0 when not broken.
  int num = 0;              ///< Shots left.
};

/// Whether skills of that type are for ships and cannons.
bool IsShipSkill(SkillType type);

}  // namespace velkor
