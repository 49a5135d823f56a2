/*
 * Brings a whole client into the middle of a full fight, then times single frames of it. Starting
 * up is a chain of waits: for the client, the battle's scene, the fight's data and the end of the
 * warm-up. Each wait steps the world itself, because nothing else moves it on.
 */
#include <benchmark/benchmark.h>

#include "app/client.h"
#include "bench/full_deck.h"
#include "fight/scene/fight_3d.h"
#include "frame/load/load_tools.h"
#include "platform/core/random.h"
#include "platform/host/movie.h"

namespace velkor {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kMostLoadingFrames = 100000;
/// By then the sides have met, and every effect has been loaded.
constexpr float kWarmUpSeconds = 15;
constexpr int kMeasuredFrames = 3600;

void StepUntil(World& world, const std::function<bool()>& condition) {
  while (!condition()) {
    // Compares the running frame count, not the steps of this wait, so successive waits share one
    // allowance.
    if (Time::FrameCount() > kMostLoadingFrames) throw Error("the fight did not start");
    world.Step(kFrameSeconds);
  }
}

Fight3D& StartFullFight(Client& client) {
  client.world.Step(kFrameSeconds);
  Movie::Stop();
  StepUntil(client.world, [&] { return client.HasStarted(); });
  LoadTools::LoadAssetBundleScene("CrewBattle", 0, nullptr, LoadTools::kAllDependencies);
  StepUntil(client.world, [] { return bool(Fight3D::instance); });

  Fight3D& fight = *Fight3D::instance;
  fight.InitFight(CompositeTypeCode::Live, FightTypeCode::Crew, ToJson(FullDeck()));
  StepUntil(client.world, [&] { return fight.isReady; });
  // Seeded only once loading is over, so numbers drawn in the meantime cannot alter the fight.
  Random::Seed(1);
  fight.SetAutoFight(1, true);
  fight.PrepareFight();
  fight.StartFight();
  StepUntil(client.world, [&] { return fight.GetTime() > kWarmUpSeconds; });
  return fight;
}

/// A whole frame of the client but for drawing: rules, reports, skeletons, effects, bars and
/// labels.
void FightFrame(benchmark::State& state) {
  const TemporaryFolder data;
  Client client({.dataFolder = data.Path(), .contentFolder = Client::DefaultContentFolder()});
  const Fight3D& fight = StartFullFight(client);

  for (auto _ : state) {
    client.world.Step(kFrameSeconds);
  }
  // The measured frames cover 3600 / 60 = 60 seconds after the warm-up. Frames after the fight's
  // end would do less work and flatter the average.
  if (!fight.IsFight()) state.SkipWithError("the fight ended early");
}
BENCHMARK(FightFrame)
    ->Name("FightFrame/16v16")
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor
