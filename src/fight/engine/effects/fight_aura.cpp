/*
 * Keeps the set of roles that an aura touches up to date and runs its effects on them. Each Update
 * searches afresh, lets those go who are no longer found, and then takes in the newcomers. Joining
 * and leaving raise triggers of their own, and Trigger also takes in other events of a role, which
 * reach the same effect box.
 */
#include "fight/engine/effects/fight_aura.h"

#include "fight/engine/battle_field.h"
#include "fight/engine/roles/fight_role.h"

namespace velkor {
namespace {

constexpr int kAnyZone = 0;
constexpr int kOwnZone = 1;

}  // namespace

FightAura::FightAura(FightRole& caster, FightRole& lodger, std::shared_ptr<const FightAuraInfo> row,
                     int level, float timeCreate)
    : info(std::move(row)),
      attacker(caster),
      lodger(lodger),
      level(level),
      timeCreate(timeCreate),
      fightEffectBox(info->effectIds, level, caster, nullptr, DamageSourceType::Buff) {}

void FightAura::Update(float nowTime) {
  // A duration of 0 or less never runs out by time.
  if (info->duration > 0 && nowTime > timeCreate + FromMilliseconds(info->duration)) {
    lodger.AuraRemove(*this);
    return;
  }

  std::vector<FightRole*> members = FindMembers();
  listTarget.ForEach([&](FightRole& role) {
    if (std::ranges::find(members, &role) == members.end()) RemoveTarget(role);
  });

  // Those who come in do so in the order of the search. Mostly nobody does, and the search is then
  // left unsorted: every aura looks at every role at every step.
  std::erase_if(members, [&](const FightRole* role) { return listTarget.Contains(role); });
  attacker.SortFindEnemy(members);
  for (FightRole* role : members) {
    // The effects of one arrival can end the aura or bring in a role that is still waiting in
    // `members`, so both are checked again for each.
    if (!hasEnded && !listTarget.Contains(role)) AddTarget(*role);
  }
}

void FightAura::Clear() {
  // Set before the removals, so that an Update that is still adding roles stops.
  hasEnded = true;
  listTarget.ForEach([&](FightRole& role) { RemoveTarget(role); });
}

void FightAura::Trigger(FightRole& role, TriggerType type, FightAttackDataBase* something) {
  // Every event of every member comes here, and few concern the aura.
  if (!fightEffectBox.GetEffect(type)) return;

  if (!something) {
    // An event without data gets a record from the caster to the role, made once for each role and
    // reused afterwards.
    something = &triggerDataByRole.try_emplace(&role, attacker, role, level, DamageSourceType::Aura)
                     .first->second;
  }
  fightEffectBox.Trigger(type, something, TriggerSpace::Role);
}

std::vector<FightRole*> FightAura::FindMembers() const {
  std::vector<FightRole*> members =
      info->targetType == TargetType::Current
          ? std::vector{&lodger}
          : attacker.battleField->GetEnemy(attacker, lodger.position, info->targetType,
                                           RangeType::Reach, info->range);
  if (info->zone != kAnyZone) {
    std::erase_if(members, [&](const FightRole* role) {
      // Zone 1 keeps the roles for which IsMyZone is true; any other value except 0 keeps the
      // rest.
      return role->IsMyZone() != (info->zone == kOwnZone);
    });
  }
  return members;
}

void FightAura::AddTarget(FightRole& role) {
  // The role is counted before its triggers run, so AuraHas goes off when the first member has
  // come in, after its AuraAdd.
  listTarget.Add(&role);
  role.AuraEnter(*this);
  Trigger(role, TriggerType::AuraAdd);
  if (listTarget.Count() == 1) Trigger(role, TriggerType::AuraHas);
}

void FightAura::RemoveTarget(FightRole& role) {
  listTarget.Remove(&role);
  role.AuraExit(*this);
  Trigger(role, TriggerType::AuraRemove);
  // Raised on the last role to leave, once the list is empty.
  if (listTarget.Count() == 0) Trigger(role, TriggerType::AuraNone);
}

}  // namespace velkor
