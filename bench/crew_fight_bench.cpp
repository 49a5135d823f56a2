#include <benchmark/benchmark.h>

#include "fight/engine/battle_composite.h"
#include "platform/core/json_records.h"
#include "platform/core/random.h"
#include "tests/support/sample_fight.h"

namespace velkor {
namespace {

constexpr int kCrewPerSide = 16;
constexpr float kStep = 0.02f;

/// Enough for nearly everybody to last the whole 90 seconds.
constexpr int kHpFactor = 12;

/// The sample's crews, repeated until they fill their halves of the deck.
FightData FullDeck() {
  auto data = FromJson<FightData>(ReadSampleFile("bundles/Fight3D/inputs/CrewBattle.txt"));
  for (FightPlayerData* side : {&*data.selfBattleData, &*data.enemyBattleData}) {
    const std::vector<FightSeamanData> kinds = std::exchange(side->seamanData, {});
    for (int site = 0; site < kCrewPerSide; ++site) {
      FightSeamanData& crew = side->seamanData.emplace_back(kinds[site % kinds.size()]);
      crew.Position = site;
      crew.HP *= kHpFactor;
    }
  }
  return data;
}

void CrewFight(benchmark::State& state) {
  LoadSampleFightTables();
  const FightData data = FullDeck();
  Random::Seed(1);

  double fightSeconds = 0;
  double reportCount = 0;
  for (auto _ : state) {
    BattleComposite battle(FightTypeCode::Crew, data);
    battle.SetAutoSkill(true);
    battle.PrepareFight();
    battle.StartBattle();

    FightReports reports;
    while (battle.isFight) {
      battle.Update(kStep);
      battle.GetReport(reports);
      SortReports(reports);
      reportCount += static_cast<double>(reports.size());
      reports.clear();
    }
    fightSeconds += battle.Time();
  }
  state.counters["x_realtime"] = {fightSeconds, benchmark::Counter::kIsRate};
  state.counters["fight_seconds"] = {fightSeconds, benchmark::Counter::kAvgIterations};
  state.counters["reports"] = {reportCount, benchmark::Counter::kAvgIterations};
}
BENCHMARK(CrewFight)->Name("CrewFight/16v16")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor
