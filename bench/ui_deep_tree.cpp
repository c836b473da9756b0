// Frame time of a deep widget tree: a chain of nested images (depth 250 to 2,000) whose top
// moves every frame, placed and drawn headless at 1080 x 1920. The cost per frame should grow
// with the number of widgets, not with its square; the counter shows the transform steps.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/render_module.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

using namespace engine;
using namespace engine::ui;

void BM_DeepTreeFrame(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(0));
  testing::TestAppOptions options;
  options.logLevel = spdlog::level::warn;
  testing::TestApp t(options);
  testing::UiHarness::AddRenderer(t.app());
  testing::UiHarness ui(t.app());
  GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
  canvas->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  GameObject* top = GameObject::Create<RectTransform>("Level0", canvas);
  RectOf(top)->SetSizeDelta({1000, 1800});
  GameObject* parent = top;
  for (int i = 1; i < depth; ++i) {
    GameObject* go = GameObject::Create<RectTransform>("Level" + std::to_string(i), parent);
    RectOf(go)->SetSizeDelta({900, 1600});
    go->AddComponent<Image>()->SetColor({0.2f, 0.3f, 0.5f, 0.01f});
    parent = go;
  }
  t.Step();
  float x = 0;
  uint64_t before = Transform::Evaluations();
  for (auto _ : state) {
    x = x > 10 ? 0 : x + 1;
    RectOf(top)->SetAnchoredPosition({x, 0});
    t.Step();
  }
  state.counters["steps_per_frame"] = benchmark::Counter(
      static_cast<double>(Transform::Evaluations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DeepTreeFrame)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
