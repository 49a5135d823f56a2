#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/client.h"
#include "platform/core/file.h"
#include "platform/host/movie.h"
#include "platform/render/drawing.h"
#include "platform/render/texture.h"

namespace velkor {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kMostFrames = 10000;

/// From the logo's end to the title screen's first picture, in seconds as a player would wait: a
/// frame that takes less than the display's interval counts as that interval.
double TimeStartUp(const std::string& dataFolder) {
  Client client({.dataFolder = dataFolder,
                 .contentFolder = Client::DefaultContentFolder(),
                 .window = Window::Kind::OffScreen});
  client.world.Step(kFrameSeconds);
  World::Get<Drawing>().Capture();
  Movie::Stop();

  double seconds = 0;
  while (!client.HasStarted()) {
    if (Time::FrameCount() > kMostFrames) throw std::runtime_error("the game did not start");
    const auto start = std::chrono::steady_clock::now();
    client.world.Step(kFrameSeconds);
    if (client.HasStarted()) World::Get<Drawing>().Capture();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    seconds += std::max(taken.count(), kFrameSeconds);
  }
  return seconds;
}

void BootWarm(benchmark::State& state) {
  const TemporaryFolder data;
  TimeStartUp(data.Path());  // Copies the packaged bundles.
  for (auto _ : state) {
    state.SetIterationTime(TimeStartUp(data.Path()));
  }
}
BENCHMARK(BootWarm)
    ->Name("Boot/warm")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor
