/*
 * Fills eight keyed tables from JSON text that a caller-supplied loader returns by table name, and
 * answers lookups into them. Each load parses a list of rows and indexes them by their own key
 * before the finished table replaces the old one. Lookups return shared rows, or null for a key
 * that no row has, so callers must test the result.
 */
#include "fight/engine/data/static_data.h"

#include "platform/core/json_records.h"
#include "platform/core/log.h"

namespace velkor {
namespace {

template <class Row>
std::vector<Row> LoadList(const StaticData::LoadJson& loadJson, const std::string& name) {
  const std::optional<std::string> text = loadJson(name);
  if (!text) throw Error("the fight table {} is missing", name);
  return FromJson<std::vector<Row>>(*text, name);
}

template <class Row>
StaticTable<Row> LoadDictionary(const StaticData::LoadJson& loadJson, const std::string& name) {
  StaticTable<Row> table;
  for (const Row& row : LoadList<Row>(loadJson, name)) {
    // Add keeps the first row when the key is taken, so without the throw below a repeated row
    // would be dropped in silence.
    if (table.Add(row)) continue;
    Log::Info("{}", row.GetKey());
    throw Error("{}: duplicate key \"{}\"", name, row.GetKey());
  }
  return table;
}

}  // namespace

void StaticData::Init(const LoadJson& loadJson) {
  dicSkillInfo = LoadDictionary<FightSkillInfo>(loadJson, "SkillData");
  dicBuffInfo = LoadDictionary<FightBuffInfo>(loadJson, "BuffData");
  dicEffectInfo = LoadDictionary<FightEffectInfo>(loadJson, "FightEffects");
  dicDamageInfo = LoadDictionary<FightDamageInfo>(loadJson, "DamageData");
  // "EffectData" holds only the level values of effects; the effects themselves come from
  // "FightEffects".
  dicSkillEffectData = LoadDictionary<FightSkillEffectData>(loadJson, "EffectData");
  dicShieldInfo = LoadDictionary<FightShieldInfo>(loadJson, "ShieldData");
  dicAuraInfo = LoadDictionary<FightAuraInfo>(loadJson, "AuraData");
  dicFireFightInfo = LoadDictionary<FireFightInfo>(loadJson, "FireFightData");
}

std::shared_ptr<const FightBuffInfo> StaticData::GetBuffInfo(const std::string& buffId,
                                                             int level) const {
  // An exact id wins over the level: for "burn" at level 3 the keys tried are "burn", "burn_3" and
  // "burn_0".
  if (auto row = dicBuffInfo.Find(buffId)) return row;
  if (auto row = dicBuffInfo.Find(buffId + "_" + std::to_string(level))) return row;
  return dicBuffInfo.Find(buffId + "_0");
}

std::shared_ptr<const FightDamageInfo> StaticData::GetDamageInfo(
    const std::string& damageId) const {
  return dicDamageInfo.Find(damageId);
}

std::shared_ptr<const FightAuraInfo> StaticData::GetAruaInfo(const std::string& auraId) const {
  return dicAuraInfo.Find(auraId);
}

int StaticData::SortFightEffectActionHandler(const FightEffectActionInfo& a,
                                             const FightEffectActionInfo& b) {
  // Steps 2 and 5 give 0 - 1 = -1. The result is three-way, so a sort that expects a "less than"
  // predicate must test it for below 0.
  return (a.step > b.step) - (a.step < b.step);
}

}  // namespace velkor
