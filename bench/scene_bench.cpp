/*
 * Measures what the scene adds to a per-frame hook, and what copying a tree of objects costs. The
 * component used does next to nothing, so the time is that of the machinery round it. The plain
 * loop calls the same hook on as many components and is the floor to hold the scene's figure
 * against.
 */
#include <benchmark/benchmark.h>

#include "platform/core/type_builder.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace velkor {
namespace {

constexpr int kComponentCount = 10000;
constexpr double kFrame = 0.02;

class Ticker : public Component {
 public:
  static void Describe(TypeBuilder<Ticker>& type) {
    type.Base<Component>().Field<&Ticker::neighbour>("neighbour", Stored);
  }

  void OnFrame() override { ++ticks; }

  Ref<Transform> neighbour;
  long ticks = 0;
};

std::vector<Ticker*> AddTickers(int count, Ref<Transform> parent) {
  std::vector<Ticker*> tickers;
  for (int i = 0; i < count; ++i) {
    tickers.push_back(SceneObject::Create("Ticker", parent)->AddComponent<Ticker>().Get());
    // Ticker 7 refers to ticker 3, and ticker 0 to itself, so the references stay inside the tree
    // that gets copied.
    tickers.back()->neighbour = tickers[i / 2]->GetTransform();
  }
  return tickers;
}

void DispatchInScene(benchmark::State& state) {
  World world;
  AddTickers(kComponentCount, nullptr);
  world.Step(kFrame);
  for (auto _ : state) {
    world.Step(kFrame);
  }
}

void DispatchInPlainLoop(benchmark::State& state) {
  World world;
  const std::vector<Ticker*> tickers = AddTickers(kComponentCount, nullptr);
  auto hook = &Ticker::OnFrame;
  for (auto _ : state) {
    // Hides the pointer's value from the compiler, which could otherwise inline the hook.
    benchmark::DoNotOptimize(hook);
    for (Ticker* ticker : tickers) {
      (ticker->*hook)();
    }
  }
}

void CopyAndDestroy(benchmark::State& state) {
  World world;
  const Ref<SceneObject> source = SceneObject::Create("Source");
  // Only the copies are switched on, so the source's own tickers stay out of the timed step.
  source->SetActive(false);
  // The source counts as one of the objects: an argument of 50 adds 49 tickers.
  AddTickers(static_cast<int>(state.range()) - 1, source->GetTransform());
  for (auto _ : state) {
    const Ref<SceneObject> copy = Instantiate(*source);
    copy->SetActive(true);
    Destroy(copy);
    world.Step(kFrame);
  }
}

BENCHMARK(DispatchInScene)->Name("FrameDispatch/scene");
BENCHMARK(DispatchInPlainLoop)->Name("FrameDispatch/plain_loop");
BENCHMARK(CopyAndDestroy)->Name("Instantiate")->Arg(50)->Arg(500);

}  // namespace
}  // namespace velkor
