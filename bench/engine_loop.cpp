// The empty frame loop with thousands of objects and routines: frames per second and the cost of
// one frame. Reported, not asserted.
#include <benchmark/benchmark.h>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace {

struct Ticker : engine::Behaviour {
  int updates = 0;
  void Update() override { ++updates; }
  engine::Routine Loop(float seconds) {
    for (;;) {
      co_await engine::WaitForSeconds{seconds};
      ++updates;
      co_await engine::NextFrame();
    }
  }
};

void BM_EmptyFrameLoop(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  engine::App app;
  auto* root = engine::GameObject::Create("root");
  for (int i = 0; i < objects; ++i) {
    // Small trees, as screens are: a parent every ten objects.
    auto* parent = i % 10 == 0 ? root : root->GetChild(root->childCount() - 1);
    std::string name = "o";
    name += std::to_string(i);  // (not "o" + ...: g++ 12 warns falsely on that in release)
    auto* go = engine::GameObject::Create(name, parent);
    auto* t = go->AddComponent<Ticker>();
    t->StartCoroutine(t->Loop(0.05f * static_cast<float>(i % 20)));
  }
  app.Step();  // Start calls out of the way
  for (auto _ : state) app.Step();
  state.counters["objects"] = objects;
  state.counters["routines"] = static_cast<double>(app.routines().activeCount());
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EmptyFrameLoop)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_EmptyScene(benchmark::State& state) {
  engine::App app;
  for (auto _ : state) app.Step();
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EmptyScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
