/*
 * Times the sea of a running client: setting its size, searching a way round an island, and a
 * frame full of ships. The set-up class starts the client, loads the scene, places the islands and
 * sets the size, in that order, since the map exists only once its scene is loaded. The map and
 * the grid are reached through global instances, so the set-up object has to outlive their use.
 */
#include <benchmark/benchmark.h>

#include "app/client.h"
#include "frame/load/load_tools.h"
#include "platform/core/file.h"
#include "platform/core/random.h"
#include "platform/host/movie.h"
#include "sea/entities/grid/grid_manager.h"
#include "sea/entities/ships/monster.h"
#include "sea/entities/ships/off_line_player.h"
#include "sea/map/battle_map.h"

namespace velkor {
namespace {

constexpr double kFrameSeconds = 0.02;  ///< So that every frame has a fixed step.
constexpr int kIslandSpacing = 10;
constexpr int kPixelsPerUnit = 100;
constexpr float kAreaPerShip = 18;

/// The sample's sea scene, without a window: a square with an island at the origin, and others at
/// even distances from it.
class OpenSea {
 public:
  explicit OpenSea(int side) : side(side) {
    Movie::Stop();
    StepUntil([this] { return client.HasStarted(); });
    LoadTools::LoadAssetBundleAsync(
        "Sea", [] { LoadTools::LoadScene("OpenSea", 0, nullptr); }, LoadTools::kAllDependencies);
    StepUntil([] { return bool(BattleMap::instance); });
    // Loading may take any number of frames, so seeding comes after it to give the benchmarks the
    // same numbers each time.
    Random::Seed(1);

    // Integer division rounds half the side down to a multiple of the spacing, so the loops always
    // meet the origin. A side of 30 gives 10, hence islands at -10, 0 and 10 on each axis.
    const int last = side / 2 / kIslandSpacing * kIslandSpacing;
    for (int x = -last; x <= last; x += kIslandSpacing) {
      for (int y = -last; y <= last; y += kIslandSpacing) {
        const Vector3 place(x, y, 0);
        Map().AddIsland("Sea", "island_round", "island", "", place, {}, 1, 1, 0, false);
      }
    }
    Size();
  }

  static BattleMap& Map() { return *BattleMap::instance; }
  void Size() const { Map().SetSeaData(side * kPixelsPerUnit, side * kPixelsPerUnit, 1, 1, 1, 1); }
  void Step() { client.world.Step(kFrameSeconds); }

 private:
  void StepUntil(const std::function<bool()>& condition) {
    constexpr int kMostFrames = 1000000;
    while (!condition()) {
      if (Time::FrameCount() > kMostFrames) throw std::runtime_error("the sea did not open");
      Step();
    }
  }

  int side;
  // Declared before the client, so the folder exists when the client is built and is removed only
  // after the client is gone.
  TemporaryFolder data;
  Client client{{.dataFolder = data.Path(), .contentFolder = Client::DefaultContentFolder()}};
};

void SeaGrid(benchmark::State& state) {
  const OpenSea sea(state.range(0));
  for (auto _ : state) {
    sea.Size();
  }
}
BENCHMARK(SeaGrid)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

/// From one side of the middle island to the other.
void SeaSearch(benchmark::State& state, int side) {
  const OpenSea sea(side);
  AI::GridManager& grid = AI::GridManager::GetInstance();
  std::vector<Vector3> way;
  for (auto _ : state) {
    way.clear();
    grid.OnSearch(grid.PosToMazePoint({-3.1f, 0.1f, 0}), grid.PosToMazePoint({3.1f, 0.1f, 0}), way);
  }
  state.counters["cells"] = way.size();
}
// Both seas are searched between the same two points, so the pair shows what the sea's size adds
// to a short search.
BENCHMARK_CAPTURE(SeaSearch, short_on_20, 20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SeaSearch, short_on_200, 200)->Unit(benchmark::kMicrosecond);

/// In turn a cruising monster, a wandering one and an offline player.
void AddShip(BattleMap& map, int index) {
  const std::string id = std::to_string(index);
  const Vector3 start = AI::GridManager::GetInstance().GetCanMovePos();
  // The path is stored under the ship's own id before the ship is added. It has three corners: the
  // start, two units right of it and two units above it.
  map.AddPath(id, 0, {start, start + kRight * 2, start + kUp * 2});

  // Of 50 ships, 17 cruise in a loop, 17 wander and 16 are offline players.
  if (index % 3 == 2) {
    map.AddOffLinePlayer("ship", id, 1, "navy", 0, id, false);
  } else {
    const auto loop = index % 3 == 0 ? ShipMove::LoopType::loop : ShipMove::LoopType::automatic;
    map.AddMonster("ship", id, id, static_cast<int>(loop), false, 1, start, 0, "pirate", 0);
    map.SetShipAlertValue(id, "sight", 3);
  }
}

/// One frame of so many ships, each with its label, and twice as many floating objects.
void SeaFrame(benchmark::State& state) {
  const int ships = state.range(0);
  // The area grows with the count, so crowding stays the same: 50 ships get a side of 30, 200 a
  // side of 60.
  OpenSea sea(std::sqrt(ships * kAreaPerShip));
  BattleMap& map = OpenSea::Map();
  double reports = 0;
  map.SetTriggerCallback([&](auto...) { ++reports; });
  map.CreatPlayerShip("ShipModel", "sloop", {5, 5, 0}, 1, false);
  for (int i = 0; i < 2 * ships; ++i) {
    map.AddRandomFlotage("BattleMapFloat", "cask", "cask", std::to_string(i), 0);
  }
  for (int i = 0; i < ships; ++i) {
    AddShip(map, i);
  }
  // Takes the first step with all the ships outside the timing.
  sea.Step();

  for (auto _ : state) {
    sea.Step();
  }
  state.counters["reports"] = {reports, benchmark::Counter::kAvgIterations};
}
BENCHMARK(SeaFrame)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velkor
