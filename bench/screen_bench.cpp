// Whole frames of each of the sample's screens at 1280 x 720. Each picture is also read back from
// the renderer, which a window is spared.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>

#include "app/client.h"
#include "frame/boot/app_boot.h"
#include "frame/lua/s_lua_moudule.h"
#include "platform/assets/archive.h"
#include "platform/core/file.h"
#include "platform/host/movie.h"
#include "platform/render/drawing.h"
#include "platform/render/texture.h"

namespace velkor {
namespace {

constexpr double kFrameSeconds = 1.0 / 30;
constexpr int kSettlingFrames = 300;  ///< Long enough for a fight to be in full swing.
constexpr int kTimedFrames = 40;

double PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

void DrawScreen(benchmark::State& state, const std::string& name) {
  const TemporaryFolder data;
  Client client({.dataFolder = data.Path(),
                 .contentFolder = Client::DefaultContentFolder(),
                 .window = Window::Kind::OffScreen});
  while (!client.HasStarted()) {
    client.world.Step(kFrameSeconds);
    Movie::Stop();
  }
  AppBoot::instance->slua->DoString("require('shell/navigation').Go('" + name + "')");
  for (int frame = 0; frame < kSettlingFrames; ++frame) {
    client.world.Step(kFrameSeconds);
  }

  auto& drawing = World::Get<Drawing>();
  drawing.Capture();  // Uploads the textures and compiles the shaders.
  for (auto _ : state) {
    client.world.Step(kFrameSeconds);
    drawing.Capture();
  }
  state.counters["fps"] = {1, benchmark::Counter::kIsIterationInvariantRate};
  state.counters["draw_calls"] = drawing.DrawCalls();
  state.counters["peak_MiB"] = PeakMebibytes();
}

[[maybe_unused]] const bool kAreRegistered = [] {
  const Archive scripts(ReadFile(Client::DefaultContentFolder() + "/AssetBundle/lua").value());
  for (const std::string& file : scripts.Files()) {
    if (!file.starts_with("screens/")) continue;
    const std::string name = std::filesystem::path(file).stem();
    benchmark::RegisterBenchmark(("Screen/" + name).c_str(), DrawScreen, name)
        ->Iterations(kTimedFrames)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace velkor
