// Frame time of a busy world scene drawn headless at the default window size: a few hundred
// SVG sprites (rotated, tinted, sorted) and a textured line, with the software renderer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_module.h"
#include "engine/render/sprite_renderer.h"

namespace {

// A headless app drawing the test fixtures' pictures at the default window size, with a main
// camera at the origin.
struct Scene {
  engine::App app;
  engine::RenderModule* render = nullptr;
  Scene() {
    engine::PlatformConfig pc;
    pc.assetsDir = std::filesystem::path(DOODLEWIT_SOURCE_DIR) / "tests/fixtures";
    pc.dataDir = std::filesystem::temp_directory_path() / "doodlewit_bench_data";
    engine::Platform::Configure(pc);
    render = app.AddModule(std::make_unique<engine::RenderModule>(engine::RenderOptions{}));
    engine::Camera::CreateMain()->backgroundColor = {0.55f, 0.8f, 0.95f, 1};
  }
};

void BM_RenderSceneFrame(benchmark::State& state) {
  Scene scene;

  const char* pictures[] = {"render/cup", "render/ring", "render/disc", "render/white_square"};
  engine::Random::Seed(1);
  auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* sr = engine::GameObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprite::LoadSized(pictures[i % 4], {0.6f, 0.6f});
    sr->color = {engine::Random::Value(), engine::Random::Value(), engine::Random::Value(), 0.9f};
    sr->sortingOrder = engine::Random::Range(0, 5);
    sr->transform()->SetLocalPosition(
        {engine::Random::Range(-2.8f, 2.8f), engine::Random::Range(-5.0f, 5.0f), 0});
    sr->transform()->SetLocalRotation(engine::Random::Range(0.0f, 360.0f));
  }
  auto* line = engine::GameObject::Create("hint")->AddComponent<engine::LineRenderer>();
  for (int i = 0; i < 40; ++i)
    line->positions.push_back({-2.5f + i * 0.125f, std::sin(i * 0.4f) * 2, 0});
  line->startWidth = line->endWidth = 0.1f;
  line->texture = engine::Sprite::Load("render/stripes");
  line->textureScale = {20, 1};

  scene.app.Step();  // rasterise once, outside the measurement
  for (auto _ : state) scene.app.Step();
  state.counters["draw_calls"] = scene.render->lastDrawCalls();
}
BENCHMARK(BM_RenderSceneFrame)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

// A frame that shows a small corner of a huge see-through picture (40 world units, 3840 pixels
// across at 540 x 960), upright (argument 0) or turned (1), as the level start's fade did.
void BM_HugeOffscreenSpriteFrame(benchmark::State& state) {
  Scene scene;
  auto* sr = engine::GameObject::Create("cup")->AddComponent<engine::SpriteRenderer>();
  sr->sprite = engine::Sprite::LoadSized("render/cup", {40, 40});
  sr->color = {1, 1, 1, 0.5f};
  sr->transform()->SetLocalPosition({10.6f, 10.2f, 0});
  if (state.range(0) == 1) sr->transform()->SetLocalRotation(25);
  scene.app.Step();  // rasterise once, outside the measurement
  for (auto _ : state) scene.app.Step();
}
BENCHMARK(BM_HugeOffscreenSpriteFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
