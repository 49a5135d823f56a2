#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "fight/engine/data/table_rows.h"

namespace velkor {

/// Rows by their key. They are shared, so that whoever holds one survives a reload.
template <class Row>
class StaticTable {
 public:
  /// Null for an unknown key.
  std::shared_ptr<const Row> Find(const std::string& key) const {
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : found->second;
  }

  /// False, and no change, when the key is taken.
  bool Add(const Row& row) { return rows.emplace(row.GetKey(), std::make_shared<Row>(row)).second; }

  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }

 private:
  std::unordered_map<std::string, std::shared_ptr<const Row>> rows;
};

/// The eight fight tables, which the rules and the presentation both read. Whoever runs fights
/// owns them: see `FightStore`.
class StaticData {
 public:
  /// Gives the JSON text of the table with that name, or nothing when there is none.
  using LoadJson = std::function<std::optional<std::string>(const std::string& name)>;

  /// Replaces the tables one by one. A missing or malformed table, or a duplicate key, throws and
  /// leaves that table and the later ones as they were.
  void Init(const LoadJson& loadJson);

  /// The row "id", else "id_level", else "id_0".
  std::shared_ptr<const FightBuffInfo> GetBuffInfo(const std::string& buffId, int level) const;
  std::shared_ptr<const FightDamageInfo> GetDamageInfo(const std::string& damageId) const;
  std::shared_ptr<const FightAuraInfo> GetAruaInfo(const std::string& auraId) const;

  /// Negative, zero or positive as `a` comes before, with or after `b` by `step`.
  static int SortFightEffectActionHandler(const FightEffectActionInfo& a,
                                          const FightEffectActionInfo& b);

  StaticTable<FightSkillInfo> dicSkillInfo;
  StaticTable<FightBuffInfo> dicBuffInfo;
  StaticTable<FightEffectInfo> dicEffectInfo;
  StaticTable<FightDamageInfo> dicDamageInfo;
  StaticTable<FightSkillEffectData> dicSkillEffectData;
  StaticTable<FightShieldInfo> dicShieldInfo;
  StaticTable<FightAuraInfo> dicAuraInfo;
  StaticTable<FireFightInfo> dicFireFightInfo;
};

}  // namespace velkor
