#pragma once

#include <functional>

#include "fight/engine/data/static_data.h"
#include "fight/engine/duel/duel_roster.h"
#include "fight/engine/duel/i_fight_composite.h"
#include "fight/engine/duel/role_kinds.h"

namespace velkor {

/// What the damage of a skill is a multiple of. Content gives these by number.
enum class DuelDamageBase {
  None = 0,
  Shot = 1,  ///< What a plain ball would do.
  AttackerHp = 2,
  TargetHp = 3,
  TargetMaxHp = 4,
  Attack = 5,
  Fixed = 6,
};

/// Likewise for a repair.
enum class DuelRepairBase { Attack = 1, MaxHp = 2, MissingHp = 3 };

/// A ship duel that is worked out on this machine: add the roles, start it, then step it. It has no
/// end of its own; a sunken ship just halts itself and those added after it.
class FightComposite : public IFightComposite {
 public:
  /// Seconds that a disaster caused by a hit lasts.
  static constexpr float DisasterTime = 10;

  /// `tables` are the fight tables, which must outlive the duel. `hostClock` gives the seconds on
  /// the clock of the fight that hosts the duel, which times what happens between its steps.
  FightComposite(const StaticData& tables, std::function<float()> hostClock)
      : tables(tables), hostClock(std::move(hostClock)) {}
  FightComposite(const FightComposite&) = delete;
  FightComposite& operator=(const FightComposite&) = delete;
  ~FightComposite() override;

  /// A player's role becomes the main one, any other the enemy. Throws for an id that is taken.
  void AddPlayer(std::shared_ptr<FightCompositeRole> v);
  void StartFight() override;
  void GetReport(float deltaTime, FightReports& listReport) override;
  float Time() const { return _time; }
  float GetTime() const override { return Time(); }
  /// The host's clock, which the player's actions and the effects between steps read.
  float HostTime() const { return hostClock(); }

  /// These throw when there is no such role.
  FightCompositeRole& GetRole(const std::string& id) const { return dicPlayer.Get(id); }
  FightCompositeRole& GetMain() const { return GetRole(mainPlayerId); }
  FightCompositeRole& GetEnemy() const { return GetRole(enemyPlayerId); }
  /// The main role, or null if that is not a player's.
  FightCompositePlayer* GetPlayer() const;

  // The player's actions.
  void UseCard(const std::string& skillId) override;
  void WeaponBallClick(int id) override;
  void WeaponRepairClick(int pos);
  void DisasterRelief(const std::string& type, int pos) override;
  void TouchDownDisaster(const std::string& type, int pos);
  void TouchUpDisaster(const std::string& type, int pos);
  void SetAutoFight(bool on);

  void AddDanger(const std::string& playerId, const std::string& type, int pos, float startTime,
                 float endTime);

  // The formulas (fight_composite_formulas.cpp). No step applies them: shots deal no damage.

  /// Negative damage repairs. Returns the hull points lost, after immunity and the shield.
  static int DoDamage(FightCompositeRole& target, float damage);
  static float GetDamage(const FightCompositeRole& attacker, const FightCompositeRole& target,
                         DuelDamageBase type, float bouns);
  static float GetDamage(const FightAttributionBall& ball, const FightAttributionShip& target,
                         const FightAttributionShip& targetBase);
  static bool CheckHit(const FightAttributionBall& ball, const FightAttributionShip& target);
  static bool CheckCrit(const FightAttributionBall& ball);
  /// The last two give a second amount, which caps the first.
  static void DoSkillDamage(const FightCompositeRole& attacker, FightCompositeRole& skillTarget,
                            DuelDamageBase type, float bouns, DuelDamageBase hurtMaxType,
                            float hurtMaxValue);
  static float GetRepair(const FightCompositeRole& role, DuelRepairBase repairType,
                         float repairProportion);
  /// The amount depends on the target alone.
  static void DoSkillRepair(const FightCompositeRole& attacker, FightCompositeRole& skillTarget,
                            const FightEffectInfo_O& effectInfo, DuelRepairBase repairBaseType,
                            float repairProportion);
  /// Rolls for the disaster that a hit with `ball` may bring on the target.
  void DoBallEffect(const FightCompositeRole& attacker, FightCompositeRole& target,
                    const FightAttributionBall& ball, int pos) const;

  /// Sets the two constants of `CalculateShipAttackSpeed` for this duel.
  void InitComposite(float basespace, float shootspeed_firespace);
  /// Seconds between shots.
  float CalculateShipAttackSpeed(int fireRate) const;
  static float CalculateShipDodge(float speed, float dodge);
  static float CalculateShipCrit(int crit);
  static int CalculateShipDamage(int ownAttack, int ownPenetrate, int enemyShield,
                                 int cannonDamage);
  /// The first includes `max`, the second does not.
  static float Random(float min, float max);
  static int Random(int min, int max);

  // Buffs and played cards have no rules in a duel.
  void BuffCount() {}
  void BuffDo() {}
  void DoSkill(const FightCompositeSkill& /*card*/) {}
  void DoSkill(const FightCompositeSkill& /*card*/, const FightEffectInfo_O& /*effectInfo*/) {}

  /// Milliseconds.
  float BASESPACE = 3'000;
  float SHOOTSPEED_FIRESPACE = 3'000'000;

  const StaticData& tables;
  DuelRoster dicPlayer;
  std::string mainPlayerId;
  std::string enemyPlayerId;
  StaticTable<FightBallInfo> dicBallInfo;  ///< The special balls; filled by the owner.
  int cardsMade = 0;                       ///< For the ids of its `FightCardRole`s.

 private:
  std::function<float()> hostClock;
  float _time = 0;
  FightReports _listReport;
};

}  // namespace velkor
