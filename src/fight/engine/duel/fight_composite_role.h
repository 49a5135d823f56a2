#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fight/engine/duel/duel_balls.h"
#include "fight/engine/duel/duel_records.h"
#include "fight/engine/duel/fight_attribution_ship.h"
#include "fight/engine/duel/fight_composite_ship_danger.h"
#include "fight/engine/duel/fight_composite_weapon.h"
#include "fight/engine/reports/fight_report.h"

namespace velkor {

class FightComposite;

/// One ship of a duel, with its cards, effects, cannons and disasters. Times are seconds on the
/// duel's clock; an operation that is given none reads the clock of the duel's host, which is 0
/// while the role is in no duel.
class FightCompositeRole {
 public:
  /// `hpBound` is the fraction of its hull points that it starts with.
  FightCompositeRole(std::string id, const FightAttributionShip& attribute, std::string targetId,
                     float hpBound);
  FightCompositeRole(const FightCompositeRole&) = delete;
  FightCompositeRole& operator=(const FightCompositeRole&) = delete;
  virtual ~FightCompositeRole() = default;

  virtual void StartFight();
  /// One step. Appends its reports to `listReport`.
  virtual void GetReport(float time, FightReports& listReport);

  // Cards (fight_composite_role.cpp).

  /// Plays the first such card of the hand, unless the ship is silenced.
  void CastSkill(std::string skillId);
  void CastSkillDo(FightCompositeSkill& skillItem);
  void RemoveRandomSkillCard();
  /// The hand, as "id_level" texts.
  std::vector<std::string> GetSkillCardReport() const;
  /// Null for none.
  FightCompositeBuff* GetBuff(const std::string& buffId);

  // The rules deal no cards, triggers or buffs: whoever sets up a duel fills the lists.
  void InitSkill(const std::vector<FightSkillData>& /*skills*/) {}
  void InitCrewSkill(const std::vector<FightSkillData>& /*skills*/) { listTrigger.clear(); }
  void BuffAdd() {}
  void BuffLost() {}

  // Attributes (fight_composite_role_attributes.cpp).

  void UpdateAttribute();
  void SaveAttributeAsBase();
  /// Changes `attributePlus`, which shows at the next `UpdateAttribute`. After a `type` that ends
  /// in "%", `value` is a fraction of the base attribute. Returns the amount, with its sign.
  float DoAttrChange(std::string type, float value);
  /// The same, showing at once.
  void DoEffectAttr(const std::string& type, float value);

  // Effects and triggers (fight_composite_role_effects.cpp).

  void DoEffect(const std::string& action, const std::string& valueString, float value);
  void DoEffect(const std::string& action, const std::string& valueString, float value, int hurt);
  /// Also knows the actions that change a shot.
  void DoEffect(const std::string& action, const std::string& valueString, float value,
                FightAttributionBall& ball);
  /// In these two, a trigger's `rate` is its chance in percent; 1 stands for always.
  void DoTrigger(const std::string& triggerType);
  void DoTriggerBall(const std::string& triggerType, FightAttributionBall& ball);
  /// Here a trigger fires at the first hurt, and again for each `rate` percent of the hull lost.
  void DoTriggerHp(const std::string& triggerType, int hurt);

  // Cannons and special balls (fight_composite_role_weapons.cpp).

  /// One cannon's share of a step.
  void DoWeapon(float time, FightCompositeWeapon& weapon);
  /// One shot, if a ball is left. It may break the cannon.
  void WeaponFire(float time, FightCompositeWeapon& weapon);
  /// Runs the "attack1" triggers, and deals no damage. Returns the ball as they leave it. Throws
  /// for a role that is in no duel.
  FightAttributionBall WeaponAttack(float time, const FightCompositeWeapon& weapon,
                                    FightAttributionBall ball);
  /// A plain shot.
  FightAttributionBall GetBall() const;
  /// To every cannon, even beyond its maximum.
  void WeaponAddBall(int v);
  /// Loads a ball on deck into the cannon that it is passing.
  void WeaponBallClick(int ballId);

  // Disasters (fight_composite_role_dangers.cpp).

  /// A slot has room for one disaster of its cannon and one of its gunner, and the hull for one of
  /// each type. No immunity spares a ship its reloads.
  void AddDanger(const std::string& type, int pos, float startTime, float endTime);
  /// Null for none.
  const FightCompositeShipDanger* GetDanger(const std::string& type, int pos) const;
  /// At a cannon, this ends whichever disaster it has; `type` only says what happens next.
  void DisasterRelief(float time, std::string type, int pos);
  /// Mends a broken cannon without putting off its next shot.
  void WeaponRepair(int pos);
  void SailorCure(int pos);
  /// All but the reloads.
  void DisasterClearAll();

  std::string id;
  std::string targetId;
  FightAttributionShip attribute;      ///< The sum of the next two.
  FightAttributionShip attributePlus;  ///< The changes since the start.
  FightAttributionShip attributeBase;
  std::map<int, FightCompositeWeapon> dicWeapont;    ///< By slot.
  std::vector<FightCompositeShipDanger> listDanger;  ///< Those of the hull.
  std::vector<FightCompositeBuff> listBuff;
  float mp = 0;
  int hp = 0;
  int shield = 0;                                     ///< Lost before the hull points.
  std::vector<FightCompositeSkill> listSkill;         ///< The hand.
  std::vector<FightCompositeSkill> listSkillCasting;  ///< The cards played so far.
  std::vector<FightCompositeTrigger> listTrigger;
  std::vector<FightCompositeBall> listBall;  ///< On deck.
  float hpBound;
  FightComposite* fightComposite = nullptr;  ///< Null while it is in no duel.
  bool immuneDanger = false;
  bool immuneDangerFire = false;
  bool immuneDangerLeaking = false;
  int weaponNum = FightCompositeWeapon::kSlots;  ///< Read at the start.

 protected:
  FightReports _listReport;

 private:
  using DangersBySlot = std::map<int, FightCompositeShipDanger>;

  /// Throws while it is in no duel.
  FightComposite& RequireDuel() const;
  float HostTime() const;
  FightCompositeWeapon* FindWeapon(int slot);
  FightCompositeBall* FindBall(int ballId);

  void ContinueFire(float time, const FightCompositeWeapon& weapon);
  float NextShotTime(const FightCompositeWeapon& weapon);
  FightAttributionBall TakeShot(float time, const FightCompositeWeapon& weapon);
  void UpdateBalls(float time);

  bool IsImmuneTo(const std::string& type) const;
  void RelieveCannon(float time, const std::string& type, int slot);
  void RelieveHull(float time, const std::string& type, int pos);
  /// Relieves those of the hull, or of the cannons, that `isChosen` picks.
  using DangerFilter = std::function<bool(const FightCompositeShipDanger&)>;
  void RelieveHullIf(float time, const DangerFilter& isChosen);
  void RelieveCannonsIf(float time, const DangerFilter& isChosen);

  DangersBySlot _dicWeaponDanger;
  DangersBySlot _dicWeaponSoliderDanger;
  int _hurt = 0;  ///< In all, less what was repaired.
  float _lastSpecialBall = 0;
  float _lastSpecialBallCD = 0;

  // The burst that follows a continuous-fire ball.
  int _lianxuBallNum = 0;  ///< Attacks still to come.
  int _lianxuBallWeaponId = 0;
  float _lianxuBallTime = 0;  ///< Of the last one.
  FightAttributionBall _lianxuBall;

  bool _needUpdate = false;  ///< The rate of fire has changed since `UpdateAttribute`.
};

}  // namespace velkor
