/*
 * Manages the buffs, auras and shields on a role. What a buff or aura adds to an attribute on
 * arrival is taken back as a negated value when it goes. Buffs enter through BuffAdd, act through
 * TriggerBuff and BuffExecute, and leave through BuffLost, whether they were removed, cleared,
 * expired or used up. Auras the role carries are kept in listAuraMine, and those it has entered in
 * listAura.
 */
#include "fight/engine/battle_composite.h"
#include "fight/engine/effects/fight_aura.h"
#include "fight/engine/effects/fight_buff.h"
#include "fight/engine/effects/fight_shield.h"
#include "fight/engine/reports/role_reports.h"
#include "fight/engine/roles/fight_role.h"

namespace velkor {

void FightRole::BuffAdd(FightBuff& buff) {
  // Immunity looks at who cast the buff, not at what it does: buffs from the role's own team still
  // get in.
  if (StatusCheck(RoleStatus::ImmuneDebuff) && buff.attacker.teamId != teamId) return;

  FightBuff* held = BuffGet(buff.info->id);
  // A buff whose id is already held is not listed a second time. The held one takes it in as a
  // stack, and if it refuses, neither the attribute nor the reports change.
  if (!held) {
    held = &buff;
    listBuff.Add(held);
    held->TriggerAdded();
  } else if (!held->StackBuff(buff)) {
    return;
  }
  // Adds one AttrValue for each accepted buff. BuffLost relies on this when it takes back the
  // value times the stack.
  if (!held->info->attr.empty()) AttrChange(held->info->attr, held->AttrValue());

  auto& report = AddReport<FightReportBuffAdd>();
  report.buffId = held->info->id;
  report.level = held->level;
  report.endTime = held->TimeEnd();
  report.stack = held->stack;
}

FightBuff* FightRole::BuffGet(std::string_view buffId) const {
  return listBuff.Find([&](const FightBuff& buff) { return buff.info->id == buffId; });
}

void FightRole::BuffRemove(std::string_view buffId) {
  listBuff.ForEach([&](FightBuff& buff) {
    if (buff.info->id == buffId) BuffLost(buff);
  });
}

void FightRole::BuffClear(std::string_view friendlyTeamId) {
  listBuff.ForEach([&](FightBuff& buff) {
    if (buff.info->isclear == 0 && buff.attacker.teamId != friendlyTeamId) BuffLost(buff);
  });
}

void FightRole::UpdateBuff() {
  // Expired buffs go before the time trigger runs, so they get no further tick in this step. The
  // callback removes entries during the walk, which listBuff has to allow.
  listBuff.ForEach([&](FightBuff& buff) {
    if (buff.IsExpired(Time())) BuffLost(buff);
  });
  TriggerBuff(TriggerType::Time);
}

void FightRole::TriggerBuff(TriggerType trigger) {
  listBuff.ForEach([&](FightBuff& buff) {
    if (buff.CheckTrigger(trigger) && buff.Advance(Time())) {
      BuffExecute(buff);
      buff.RestartInterval(Time());
    }
    // The buff's own effects may have ended it already; the isLost check makes a second BuffLost
    // do nothing.
    if (buff.IsUsedUp()) BuffLost(buff);
  });
}

void FightRole::BuffExecute(FightBuff& buff) {
  if (!buff.info->damageId.empty()) {
    // Timed for now, so AddAttackData executes it within this call and does not leave it with the
    // battlefield. A stack of 3 triples it, and a stack of 0 counts as 1.
    auto& tick = Composite().Make<FightAttackData>(buff.attacker, *this, buff.level, Time(),
                                                   buff.info->damageId, DamageSourceType::Buff);
    tick.Multiply(std::max(1, buff.stack));
    AddAttackData(tick);
  }
  buff.Trigger();
}

/// The buff stays listed until its last effect has run, which may want to count its stacks.
void FightRole::BuffLost(FightBuff& buff) {
  if (buff.isLost) return;
  // Set before any effect runs, so that an effect of the removal that removes the same buff does
  // not come back in here.
  buff.isLost = true;

  if (!buff.info->attr.empty()) {
    // Three stacks of 10 are taken back as -30. The product is formed in 64 bits because it can
    // exceed an int, and the base class is named to bypass any override of AttrChange.
    const int64_t applied = int64_t{buff.AttrValue()} * std::max(1, buff.stack);
    FightRoleAttributeBase::AttrChange(buff.info->attr, Saturate(-applied));
  }
  AddReport<FightReportBuffRemove>().buffId = buff.info->id;
  buff.TriggerRemoved();
  listBuff.Remove(&buff);
}

void FightRole::AuraAdd(FightAura& aura) {
  listAuraMine.Add(&aura);
  AddReport<FightReportRoleAuraAdd>().auraId = aura.info->id;
  aura.Trigger(*this, TriggerType::AuraCreate);
  aura.Trigger(*this, TriggerType::AuraNone);
}

void FightRole::AuraRemove(std::string_view auraId) {
  FightAura* aura =
      listAuraMine.Find([&](const FightAura& held) { return held.info->id == auraId; });
  if (aura) AuraRemove(*aura);
}

void FightRole::AuraRemove(FightAura& aura) {
  if (aura.HasEnded()) return;

  aura.Clear();
  listAuraMine.Remove(&aura);
  AddReport<FightReportRoleAuraRemove>().auraId = aura.info->id;
  // Fires when the aura is already off the list, unlike a buff, which stays listed through its
  // last effect.
  aura.Trigger(*this, TriggerType::AuraEnd);
}

void FightRole::AuraEnter(FightAura& aura) {
  listAura.Add(&aura);
  if (!aura.info->attr.empty()) AttrChange(aura.info->attr, aura.AttrValue());
  TriggerEffect(TriggerType::AuraEnter);
}

void FightRole::AuraExit(FightAura& aura) {
  listAura.Remove(&aura);
  if (!aura.info->attr.empty()) {
    // Takes back one AttrValue, so the value must be the same as on entering or a remainder stays
    // on the role. Widened first because negating the lowest int would overflow.
    FightRoleAttributeBase::AttrChange(aura.info->attr, Saturate(-int64_t{aura.AttrValue()}));
  }
  TriggerEffect(TriggerType::AuraExit);
}

FightShield& FightRole::ShieldCreate(FightRole& receiver,
                                     std::shared_ptr<const FightShieldInfo> row, int level) {
  auto& shield = Composite().Make<FightShield>(Time(), *this, receiver, std::move(row), level);
  TriggerEffect(TriggerType::ShieldCreated, &shield);
  return shield;
}

void FightRole::ShieldAdd(FightShield& shield) {
  // A shield with a known id replaces the held one in place and without a report. If 30 was left
  // and the new one holds 100, the role has 100, not 130, and the order of absorption stays.
  for (FightShield*& held : listShield) {
    if (held->info->id == shield.info->id) {
      held = &shield;
      return;
    }
  }
  listShield.push_back(&shield);
  AddReport<FightReportShieldAdd>().shieldId = shield.info->id;
}

void FightRole::UpdateShields(float nowTime) {
  for (auto shield = listShield.begin(); shield != listShield.end();) {
    if ((*shield)->IsSpent(nowTime)) {
      // Reported before the erase, which makes the iterator invalid.
      AddReport<FightReportShieldRemove>().shieldId = (*shield)->info->id;
      shield = listShield.erase(shield);
    } else {
      ++shield;
    }
  }
}

}  // namespace velkor
