#pragma once

#include <gmock/gmock.h>

#include "fight/engine/battle_composite.h"
#include "fight/engine/fight_store.h"
#include "fight/engine/reports/battle_reports.h"
#include "fight/engine/reports/role_reports.h"
#include "fight/engine/reports/ship_reports.h"
#include "fight/engine/roles/fight_role.h"
#include "tests/support/log_capture.h"

namespace velkor {

using Code = FightEffectActionType;
using Chain = std::vector<FightEffectActionInfo>;

FightEffectActionInfo Do(Code code, std::vector<int> values = {},
                         std::vector<std::string> keys = {});

/// Targets the role itself, or everybody of the other side.
FightEffectActionInfo Self();
FightEffectActionInfo Enemies();

/// Leaves `name` in the trace; see `FightTest::Marks`.
FightEffectActionInfo Mark(const std::string& name);

void PrintTo(Hex hex, std::ostream* out);

/// A small fight of "us" against "them" on tables of the test's own. It starts with the damage rows
/// "hit" (attack less defense), "cure" (100) and "NSkillDamageCannon", the basic attack "punch",
/// and hazards that never happen.
class FightTest : public testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  FightTest();

  /// Adds a row, or replaces the one with its key.
  template <class Row>
  static void AddRow(StaticTable<Row>& table, const std::string& json);
  void AddEffect(const std::string& id, TriggerType trigger, Chain chain,
                 TriggerSpace space = TriggerSpace::Role);

  /// A skill with one effect of the same id.
  void AddSkill(const std::string& id, SkillType type, TriggerType trigger, Chain chain);

  /// Crew with 1000 hp, attack 100, an attack a second, a gauge of 100 and no skills.
  FightSeamanData& Ours(const std::string& uid, int position);
  FightSeamanData& Theirs(const std::string& uid, int position);

  /// "a" and "x", two cells apart across the centre line.
  void FaceOff();

  /// Builds the battle; `Start` also starts it and forgets the reports so far.
  void Build(FightTypeCode type = FightTypeCode::Crew);
  void Start(FightTypeCode type = FightTypeCode::Crew);
  void Run(float seconds);

  /// Crew by uid; a ship as "us" or "them".
  FightRole& Role(const std::string& name);

  /// The role casts a one-off skill. The uids of its targets, or "stopped".
  std::string Cast(const std::string& uid, Chain chain, int level = 1);

  /// Gives the role a passive skill.
  void Teach(const std::string& uid, TriggerType trigger, Chain chain);

  /// Each of these takes the reports raised since the last one did.
  FightReports Take();
  std::string Types();
  std::string Marks();
  template <class T>
  std::vector<T> Take() {
    std::vector<T> taken;
    for (const auto& report : Take()) {
      if (const auto* typed = dynamic_cast<const T*>(report.get())) taken.push_back(*typed);
    }
    return taken;
  }

  LogCapture log;
  FightStore store;  ///< The test's own tables, and ids that start at 0.
  FightData data;
  std::unique_ptr<BattleComposite> battle;

 private:
  void Collect();

  FightReports reports;
  std::map<std::string, std::string> roleIds;
  int skillCount = 0;
};

}  // namespace velkor
