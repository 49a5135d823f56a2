/*
 * Times two kinds of physics work in freshly built worlds: stepping a crowd of moving circles
 * whose contacts are reported, and putting a million small circle queries to polygons that stay
 * still. Both seed the random source with the same number before placing anything, so runs can be
 * compared. Next to its time, each gives a count averaged over the iterations, which shows whether
 * the work itself has changed between two runs.
 */
#include <benchmark/benchmark.h>

#include "platform/core/random.h"
#include "platform/physics/contact_events.h"
#include "platform/physics/physics.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

constexpr float kAreaPerTrigger = 4;
constexpr float kOrbitRadius = 1;

Vector2 Heading(float radians) {
  return {std::cos(radians), std::sin(radians)};
}

Vector3 RandomPoint(float side) {
  return {Random::Range(0.0f, side), Random::Range(0.0f, side), 0};
}

/// One fixed step in which every trigger moves, each round its own home.
void Contacts(benchmark::State& state) {
  World world;
  Random::Seed(1);
  // Keeps the density the same for every count: 500 ships share a square about 44.7 units wide,
  // 2000 one about 89.4 wide.
  const float side = std::sqrt(state.range(0) * kAreaPerTrigger);

  double stays = 0;
  std::vector<std::pair<Ref<Transform>, Vector3>> homes;
  for (int i = 0; i < state.range(0); ++i) {
    const Ref<SceneObject> ship = SceneObject::Create("Ship");
    ship->AddComponent<Body2D>();
    ship->AddComponent<CircleCollider>();
    ship->AddComponent<ContactEvents>()->onStay.Subscribe([&](Ref<Collider>) { ++stays; });
    homes.emplace_back(ship->GetTransform(), RandomPoint(side));
  }

  for (auto _ : state) {
    // Neighbours in the list are one radian apart on their orbits, so the ships do not all shift
    // in parallel.
    float angle = Time::Now();
    for (const auto& [ship, home] : homes) {
      ship->SetLocalPosition(home + Vector3(Heading(angle++) * kOrbitRadius));
    }
    world.Step(Time::kFixedStep);
  }
  state.counters["stays"] = {stays, benchmark::Counter::kAvgIterations};
}
BENCHMARK(Contacts)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

/// The million queries of the walkability grid of a large sea with ragged islands.
void OverlapGrid(benchmark::State& state) {
  constexpr int kCellsASide = 1000;
  constexpr float kCell = 0.2f;
  constexpr int kIslands = 60;
  constexpr int kCorners = 32;

  World world;
  Random::Seed(1);
  for (int i = 0; i < kIslands; ++i) {
    std::vector<Vector2> coast;
    for (int corner = 0; corner < kCorners; ++corner) {
      // The angle only grows, so the outline never crosses itself, while a new radius for each
      // corner makes it ragged.
      coast.push_back(Heading(2 * kPi * corner / kCorners) * Random::Range(3.0f, 5.0f));
    }
    const Ref<SceneObject> island = SceneObject::Create("Island");
    island->GetTransform().SetPosition(RandomPoint(kCellsASide * kCell));
    island->AddComponent<PolygonCollider>()->SetPoints(coast);
  }

  double walls = 0;
  for (auto _ : state) {
    for (int x = 0; x < kCellsASide; ++x) {
      for (int y = 0; y < kCellsASide; ++y) {
        walls += !Physics::OverlapCircle({x * kCell, y * kCell}, 0.03f).empty();
      }
    }
  }
  state.counters["walls"] = {walls, benchmark::Counter::kAvgIterations};
}
BENCHMARK(OverlapGrid)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor
