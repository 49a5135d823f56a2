/*
 * Takes an attack from its launch to the change in hp and mp. AddAttackData lets effects adjust
 * the data, then executes it or leaves it with the battlefield until its time. AttackDataExecute
 * sorts it by damage type into a cure, an mp gain or damage. Damage goes through the shields in
 * DoDamage and on to DoHurt, which lowers hp and may end in Die. The steps share one data object,
 * whose hurt shrinks to what the shields let through.
 */
#include "fight/engine/battle_field.h"
#include "fight/engine/effects/fight_attack_data.h"
#include "fight/engine/effects/fight_aura.h"
#include "fight/engine/effects/fight_shield.h"
#include "fight/engine/reports/role_reports.h"
#include "fight/engine/roles/fight_role.h"

namespace velkor {
namespace {

/// The mp that a role would gain from losing all its hp.
constexpr int64_t kMpPerFullHealth = 150;

}  // namespace

void FightRole::AddAttackData(FightAttackData& data) {
  // Both triggers come before Hit, so that what they change in the data is there when it runs.
  data.TriggerOwnBox(TriggerType::AttackDataAttackerHitBefore);
  TriggerEffect(TriggerType::AttackDataAttackerHitBefore, &data);
  data.Hit();

  if (data.time <= Time()) {
    data.Execute();
  } else {
    battleField->AddAttackData(data);
  }

  auto& report = AddReport<FightReportRoleAttack>();
  report.targetId = data.target.id;
  report.damageId = data.damageId;
  report.timeExecute = data.time;
  report.mp = mp;
  report.attackCd = AttackCd();
  report.isHit = data.isHit;
}

void FightRole::AttackDataDefense(FightAttackData& data) const {
  // Damage types other than physical and magic pass without any defense.
  if (data.DamageType() == FightDamageType::Physical) {
    data.damage = data.physicalPiercing.Apply(data.damage, Defense());
  } else if (data.DamageType() == FightDamageType::Magic) {
    data.damage = data.magicPiercing.Apply(data.damage, MagicDefense());
  }
}

void FightRole::AttackDataExecute(FightAttackData& data) {
  if (data.DamageType() == FightDamageType::Hp) {
    DoTreat(data);
    return;
  }
  if (data.DamageType() == FightDamageType::Mp) {
    data.hurt = FloorToInt(data.damage);
    AddMp(data.hurt);
    return;
  }

  DoDamage(data);
  data.isDie = IsDead();
  // Counts what is left in hurt after the shields. With hpSucking 10, a hit of 200 of which 50 was
  // absorbed cures 15, and the cure goes to the role that was hit.
  const int sucked = Saturate(PercentFloor(hpSucking, data.hurt));
  if (hpSucking > 0 && sucked > 0) DoCure(sucked, false, DamageSourceType::Suck);
}

void FightRole::AttackDataMiss() {
  auto& report = AddReport<FightReportRoleHurt>();
  report.hp = hp;
  report.mp = mp;
  report.source = DamageSourceType::Attack;
  report.damageType = FightDamageType::Physical;
}

void FightRole::DoDamage(FightAttackData& data) {
  const int absorbed = AbsorbWithShields(data.hurt);
  if (absorbed > 0) {
    ReportHurt(absorbed, data.isCrit, DamageSourceType::Shield, FightDamageType::Physical);
  }
  data.hurt = std::max(0, data.hurt - absorbed);
  // A fully absorbed hit stops here: no hurt triggers, no loss of hp and no mp gain.
  if (data.hurt == 0) return;

  // DoHurt reads data.hurt after this trigger, so an effect can still change the amount.
  TriggerEffect(TriggerType::AttackDataTargetHurtBefore, &data);
  DoHurt(data.hurt, data.isCrit, data.damageSourceType, data.DamageType());
  if (hp > 0) TriggerEffect(TriggerType::AttackDataTargetHurtAfter, &data);
}

int FightRole::AbsorbWithShields(int hurt) {
  int absorbed = 0;
  // Shields are used up in list order. Against a hurt of 60, shields of 30 and 50 give 30 each,
  // and the second keeps 20. An emptied shield stays listed until UpdateShields finds it spent.
  for (FightShield* shield : listShield) {
    const int share = std::max(0, std::min(hurt - absorbed, shield->sheild));
    shield->sheild -= share;
    absorbed += share;
  }
  return absorbed;
}

void FightRole::DoHurt(int hurt, bool isCrit, DamageSourceType source, FightDamageType damageType) {
  if (hurt <= 0 || IsDead()) return;

  hp = hp > hurt ? hp - hurt : 0;
  // Runs before Undead is checked, so an effect that grants the status here still leaves the role
  // with 1 hp.
  if (hp == 0) TriggerEffect(TriggerType::Dying);
  if (hp <= 0 && StatusCheck(RoleStatus::Undead)) hp = 1;

  // Losing 200 of 1000 hp gives 30 mp. The product is 64 bits wide, a maximum of 0 would divide by
  // zero, and the gain comes before the report so that the report shows it.
  if (HpMax() != 0) AddMp(Saturate(hurt * kMpPerFullHealth / HpMax()));
  ReportHurt(hurt, isCrit, source, damageType);
  if (hp <= 0 && !StatusCheck(RoleStatus::Undead)) Die();
}

void FightRole::DoTreat(const FightAttackData& data) {
  DoCure(data.hurt, data.isCrit, data.damageSourceType);
}

void FightRole::DoCure(int amount, bool isCrit, DamageSourceType source) {
  if (hp >= HpMax() || IsDead()) return;

  // With hpRestore 20, a cure of 101 is 121.2 and rounds up to 122; if 50 hp are missing, 50 is
  // gained. The early return guarantees that the upper bound of the clamp is above 0.
  const int offered = CeilToInt((1 + FromPercent(hpRestore)) * static_cast<float>(amount));
  const int gained = std::clamp(offered, 0, Saturate(int64_t{HpMax()} - hp));
  hp += gained;
  ReportHurt(gained, isCrit, source, FightDamageType::Hp);
}

void FightRole::Die() {
  if (IsDead()) return;

  listAuraMine.ForEach([&](FightAura& aura) {
    aura.Clear();
    listAuraMine.Remove(&aura);
  });
  if (IsDead()) return;  // Of an effect that the end of an aura set off.

  // The state changes before the battlefield and the Die effects are told, so they meet a role
  // already marked dead.
  MarkDead();
  battleField->Die(*this);
  TriggerEffect(TriggerType::Die);
}

void FightRole::MarkDead() {
  state = BattleState::Die;
  AddReport<FightReportRoleDie>().battlefield = battleField->id;
}

void FightRole::ReportHurt(int hurt, bool isCrit, DamageSourceType source,
                           FightDamageType damageType) {
  auto& report = AddReport<FightReportRoleHurt>();
  report.hp = hp;
  report.hurt = hurt;
  report.mp = mp;
  report.source = source;
  report.damageType = damageType;
  report.isCrit = isCrit;
  report.isHit = true;
}

}  // namespace velkor
