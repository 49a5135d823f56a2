/*
 * Turns the rows of an effect's data into action objects and gives those objects their shared ways
 * to read parameters and find targets. A row's code is looked up in a table merged from the
 * families' lists, and the match constructs the action. While a chain runs, actions read numbers
 * through the level-aware lookup, which falls back to the row's own constant, while a missing key
 * throws.
 */
#include "fight/engine/actions/fight_effect_action.h"

#include <map>

#include "fight/engine/effects/fight_attack_data.h"
#include "fight/engine/roles/fight_role.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/text.h"

namespace velkor {
namespace {

std::map<FightEffectActionType, ActionKind> BuildCodeTable() {
  std::map<FightEffectActionType, ActionKind> table;
  for (auto family :
       {FlowActions, FinderActions, FilterActions, SorterActions, CheckActions, AttackActions,
        ModifierActions, DirectActions, StateActions, SkillActions, DeckActions}) {
    for (const ActionKind& kind : family()) {
      // `emplace` keeps the entry already there, so if two families list one code, the earlier
      // family wins.
      table.emplace(kind.code, kind);
    }
  }
  return table;
}

/// The list that an entry of `valuesType` selects, or null.
const PerLevel* SelectLevelValues(const FightSkillEffectData& data, int valueType) {
  const PerLevel* lists[] = {&data.value1, &data.value2, &data.value3};
  // Types count from 1, so type 2 selects `value2`. The caller must rule out 0 and below, and 4 or
  // more gives null.
  return valueType <= std::ssize(lists) ? lists[valueType - 1] : nullptr;
}

}  // namespace

std::unique_ptr<FightEffectAction> FightEffectAction::GetAction(const FightEffectActionInfo& info,
                                                                FightEffect& effect) {
  // Built on the first call and then shared by every effect.
  static const auto table = BuildCodeTable();
  if (const auto kind = table.find(info.id); kind != table.end()) {
    return kind->second.make(info, effect);
  }
  Log::Error("not action {}", static_cast<int>(info.id));
  return std::make_unique<FightEffectAction>(info, effect);
}

int FightEffectAction::GetValue(size_t index) const {
  const int level = effect.level;
  const int valueType = index < info.valuesType.size() ? info.valuesType[index] : 0;
  if (level <= 0 || valueType <= 0) return GetConstant(index);

  const FightSkillEffectData* data = effect.effectData.get();
  const PerLevel* values = data ? SelectLevelValues(*data, valueType) : nullptr;
  const bool hasValue = values && level <= std::ssize(*values);
  if (!data || level > std::ssize(data->value1) || (values && !hasValue)) {
    Log::Error("effectData error {} lv.{}", effect.effectInfo->id, level);
  }
  // Levels count from 1: level 3 reads element 2. A type without a list ends at the constant too.
  return hasValue ? (*values)[level - 1] : GetConstant(index);
}

const std::string& FightEffectAction::GetKey(size_t index) const {
  if (index >= info.keys.size()) throw BadEffectData("keys[{}] is missing", index);
  return info.keys[index];
}

std::string FightEffectAction::DrawFromKey(size_t index) const {
  const std::vector<std::string> ids = Split(GetKey(index), ',');
  return ids[Random::Range(0, static_cast<int>(ids.size()))];
}

FightAttackData* FightEffectAction::TriggeringAttack() const {
  // The cast gives null both when there is no trigger and when the trigger is another kind of
  // data.
  return dynamic_cast<FightAttackData*>(effect.triggerData);
}

std::vector<FightRole*> FightEffectAction::SearchTargets() const {
  const int range = GetValue(1);
  return Role().FindTarget(TargetType{GetConstant(0)}, RangeType{GetConstant(3)},
                           range == 0 ? Role().Range() : range,
                           Targets().empty() ? Role() : *Targets().front());
}

void FightEffectAction::KeepFirst(std::vector<FightRole*>& roles, int cap) {
  if (cap < 0) throw BadEffectData("cannot keep {} targets", cap);
  // Only ever shrinks, since growing would pad the list with null pointers. A cap of 0 empties it.
  if (cap < std::ssize(roles)) roles.resize(cap);
}

void FightEffectAction::RequireRoom(size_t count, const char* what, size_t limit) {
  // `count` excludes the one about to be added: with a limit of 256, 255 passes and 256 throws.
  if (count >= limit) throw BadEffectData("there are {} {} already", count, what);
}

}  // namespace velkor
