/*
 * Plays whole battles of the engine without a scene, one fight from set-up to end per iteration.
 * The tables and the deck are loaded once, outside the timing, and shared by all the fights.
 * Reports are fetched, sorted and cleared after every step, so their cost is part of the result.
 */
#include <benchmark/benchmark.h>

#include "bench/full_deck.h"
#include "fight/engine/battle_composite.h"
#include "fight/engine/fight_store.h"
#include "platform/core/random.h"
#include "tests/support/sample_fight.h"

namespace velkor {
namespace {

constexpr float kStep = 0.02f;

void CrewFight(benchmark::State& state) {
  FightStore store;
  LoadSampleFightTables(store.tables);
  const FightData data = FullDeck();
  Random::Seed(1);

  double fightSeconds = 0;
  double reportCount = 0;
  for (auto _ : state) {
    BattleComposite battle(FightTypeCode::Crew, data, store);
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
  // A rate is divided by the measured time: 90 fight seconds played in half a second give 180.
  state.counters["x_realtime"] = {fightSeconds, benchmark::Counter::kIsRate};
  state.counters["fight_seconds"] = {fightSeconds, benchmark::Counter::kAvgIterations};
  state.counters["reports"] = {reportCount, benchmark::Counter::kAvgIterations};
}
BENCHMARK(CrewFight)->Name("CrewFight/16v16")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor
