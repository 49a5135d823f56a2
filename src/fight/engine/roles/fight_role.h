#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fight/engine/data/fight_data.h"
#include "fight/engine/data/table_rows.h"
#include "fight/engine/hex/hex.h"
#include "fight/engine/reports/fight_report.h"
#include "fight/engine/roles/fight_role_attribute_base.h"
#include "fight/engine/roles/fight_tag_data.h"
#include "fight/engine/roles/live_list.h"

namespace velkor {

class BattleComposite;
class BattleField;
class FightAttackData;
class FightAttackDataBase;
class FightAura;
class FightBuff;
class FightShield;
class FightSkill;
struct FightStore;

/// What a role is made from.
struct RoleSetup {
  FightStore* store = nullptr;  ///< The battle's; never null.
  std::string teamId;
  std::string uid;
  FightRoleAttribution attributes;
  int hpInit = 0;  ///< 0 or less starts at full health.
  int mpInit = 0;
  std::vector<FightSkillData> skills;
  std::string tag;
};

/// Any unit of a fight: crew fighter, summon, cannon, ship, or the team that holds a side's skills.
/// It is the hub that passes each event on to its skills, buffs and auras, and it tells the
/// presentation everything it does in reports. Times are on the fight clock, in seconds.
class FightRole : public FightRoleAttributeBase {
 public:
  ~FightRole() override;

  // Life cycle and the step: fight_role.cpp.

  /// Runs when the role is placed.
  virtual void Init();
  virtual void PrepareFight();

  /// One fixed step: expires timed state, then waits, casts, attacks, walks or looks for a target.
  virtual void Update(float nowTime);

  /// The basic attack.
  virtual void Attack() {}

  /// Lets the role's skills, its buffs and the auras it stands in react, in that order.
  void TriggerEffect(TriggerType trigger, FightAttackDataBase* something = nullptr);

  void AttrChange(std::string_view key, int value) override;
  void StatusChange(RoleStatus status, int amount) override;

  /// With `tagType` 0, any tag of that name.
  bool TagHas(std::string_view name, int tagType = 0) const;

  bool IsDead() const { return state == BattleState::Die; }
  float Time() const;
  BattleComposite& Composite() const;
  /// The store's report counter.
  int& NextReportId() const;

  /// Moves the reports raised since the last call to the end of `reports`.
  void GetReport(FightReports& reports);

  void AddReport(std::shared_ptr<FightReport> report) { listReport.push_back(std::move(report)); }

  /// Raises a report about this role, for the caller to fill in.
  template <class T>
  T& AddReport() {
    std::shared_ptr<T> report = MakeReport<T>(NextReportId(), teamId, Time());
    report->roleId = id;
    AddReport(report);
    return *report;
  }

  // Where it stands and whom it finds: fight_role_position.cpp.

  /// The roles in an area around `centre`: hidden ones first, then the nearest.
  std::vector<FightRole*> FindTarget(TargetType targetType, RangeType rangeType, int range,
                                     const FightRole& centre);

  /// Puts roles in the order in which `FindTarget` answers them.
  void SortFindEnemy(std::vector<FightRole*>& roles) const {
    SortByNearness(roles, HiddenRoles::First);
  }

  /// False when the cell is not free.
  bool MoveTo(Hex hex);
  void JumpTo(Hex hex);

  int DistanceTo(const FightRole& other) const { return position.Distance(other.position); }

  /// 1 in the player's half of the battlefield, -1 in the enemy's.
  int Zone() const;

  /// Whether it stands in the half that it was deployed in.
  bool IsMyZone() const;

  /// Its deployment column, from 0 at its own rear to 3 at the front.
  int SiteCol() const;

  /// How many columns it stands from the centre line.
  int PositionZoneCol() const;

  // Skills and mp: fight_role_skills.cpp.

  /// Does nothing for an unknown skill or one that this kind of role cannot have.
  void SkillAdd(const std::string& skillId, int level);
  FightSkill* GetSkill(std::string_view skillId) const;
  size_t SkillCount() const { return listSkills.size(); }

  /// Casts that skill, learning it at `level` first if need be, whatever its type.
  void CastSkill(const std::string& skillId, int level);

  /// The player's command to cast the main skill once. It also cuts the current wait short.
  void UseSkill();

  /// A full gauge and a channelling role gain nothing.
  void AddMp(int amount);

  // Damage and cures: fight_role_damage.cpp.

  /// Rolls the hit, and executes the attack now or queues it until its time.
  void AddAttackData(FightAttackData& data);

  /// Takes this role's defense off the attack's damage.
  virtual void AttackDataDefense(FightAttackData& data) const;

  /// Takes the computed result of an attack, cure or mp gain.
  void AttackDataExecute(FightAttackData& data);

  /// The two sides of a miss. It is reported on the attacker; the role that dodged does nothing.
  void AttackDataMiss();
  void AttackDataDodge(const FightRole& /*attacker*/) {}

  /// Lowers hp directly, past shields.
  virtual void DoHurt(int hurt, bool isCrit, DamageSourceType source, FightDamageType damageType);
  void DoTreat(const FightAttackData& data);
  void DoCure(int amount, bool isCrit, DamageSourceType source);

  /// Does nothing to the dead.
  virtual void Die();

  // Buffs, auras and shields: fight_role_buffs.cpp.

  /// Adds the buff, or a stack to the one of its kind that the role carries.
  void BuffAdd(FightBuff& buff);
  FightBuff* BuffGet(std::string_view buffId) const;
  void BuffRemove(std::string_view buffId);

  /// Removes the clearable buffs that did not come from that team.
  void BuffClear(std::string_view friendlyTeamId);

  /// Takes hold of an aura, or lets go of one that it holds.
  void AuraAdd(FightAura& aura);
  void AuraRemove(std::string_view auraId);
  void AuraRemove(FightAura& aura);
  size_t AuraCount() const { return listAuraMine.Count(); }

  /// Comes into or leaves the area of anybody's aura.
  void AuraEnter(FightAura& aura);
  void AuraExit(FightAura& aura);

  /// Makes a shield that this role's effects may strengthen before `receiver` is given it.
  FightShield& ShieldCreate(FightRole& receiver, std::shared_ptr<const FightShieldInfo> row,
                            int level);

  /// Replaces a shield of the same kind without a report.
  void ShieldAdd(FightShield& shield);

  FightStore& store;  ///< The tables, and the counts that go on from fight to fight.
  std::string id;     ///< Unique in its store; a team's is its team id.
  const std::string uid;
  const std::string teamId;
  const RoleType type;
  const int hpInit;
  const std::vector<FightTagData> listTags;

  BattleField* battleField = nullptr;  ///< Set when the role joins the fight.
  Hex position;
  int site = 0;           ///< Where a crew fighter was deployed.
  bool isPlayer = false;  ///< Never true for a summon, so summons cast by themselves.
  bool autoUseSkill = false;

  BattleState state = BattleState::Fight;
  FightRole* target = nullptr;
  int hp = 0;
  int mp = 0;
  float actionEndTime = 0;  ///< The role does nothing before this.

 protected:
  /// The subclass goes on with `SkillCreate`, once its `AcceptsSkill` can answer.
  FightRole(RoleType type, const RoleSetup& setup);

  void SkillCreate(const std::vector<FightSkillData>& skills);
  virtual bool AcceptsSkill(SkillType skillType) const = 0;

  /// Whether the main skill is ready, and its cast.
  virtual bool CheckSkill() const;
  virtual bool CastSkill() { return false; }

  /// Casts the first skill of that type that runs.
  bool CastSkill(SkillType skillType);

  /// False, with nothing spent or reported, when none of its effects runs through.
  bool DoSkill(FightSkill& skill);

  /// The time after which the next basic attack is due.
  virtual float& LastAttackTime() { return actionEndTime; }

  /// Whether the target can be attacked from here.
  virtual bool CheckAttackDistance();

  /// Sets `target`.
  virtual void FindTarget() {}

  /// The best target now, when the present one is out of range.
  virtual FightRole* FindAttackTarget() { return nullptr; }
  virtual void MoveTarget(float /*nowTime*/) {}

  enum class HiddenRoles { First, Last };
  void SortByNearness(std::vector<FightRole*>& roles, HiddenRoles hidden) const;

  /// Advances the buffs that count `trigger`, and drops those that are used up.
  void TriggerBuff(TriggerType trigger);

  void ReportHurt(int hurt, bool isCrit, DamageSourceType source, FightDamageType damageType);
  void MarkDead();

  std::vector<std::unique_ptr<FightSkill>> listSkills;

 private:
  bool UpdateTimedState(float nowTime);
  void Engage(float nowTime);
  void Approach(float nowTime);
  template <class Report>
  bool Relocate(Hex hex, float duration);

  void UpdateSkill(float nowTime);
  void AnnounceCast(FightSkill& skill);
  void ReportSkillDone(const FightSkill& skill, std::vector<std::string> targetIds);

  void DoDamage(FightAttackData& data);
  int AbsorbWithShields(int hurt);

  void UpdateBuff();
  void BuffExecute(FightBuff& buff);
  void BuffLost(FightBuff& buff);
  void UpdateShields(float nowTime);

  const int mpInit;
  bool hasMainSkill = false;
  bool autoUseSkillOnce = false;
  FightSkill* skillChannelling = nullptr;
  FightReports listReport;

  // The battle owns these.
  LiveList<FightBuff> listBuff;
  LiveList<FightAura> listAuraMine;  ///< The auras it holds.
  LiveList<FightAura> listAura;      ///< The auras it stands in.
  std::vector<FightShield*> listShield;
};

}  // namespace velkor
