// Frame cost of a Draw level while the player draws: the level world and the in-level screen
// in a headless game at the phone's reference size (1080 x 1920), a finger moving to and fro
// along the level's outline without lifting, so every frame reads the touch, tests the region,
// samples the stroke, stamps and uploads the ink, draws it through the second camera and
// renders the frame with the software renderer.
#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>

#include <vector>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_harness.h"
#include "framework/ui/canvas_manager.h"
#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/gameplay_screens.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/level_world.h"
#include "game/gameplay/modes/draw/draw_mode_controller.h"

namespace {

struct DrawLevelRun {
  engine::testing::TestApp t;
  engine::testing::UiHarness ui{t.app()};
  engine::Camera* camera = nullptr;
  LevelManager* levels = nullptr;
  DrawModeController* draw = nullptr;

  DrawLevelRun() {
    spdlog::set_level(spdlog::level::warn);
    RegisterGameplayScreens();
    camera = engine::Camera::CreateMain();
    engine::GameObject::Create("GameData")->AddComponent<GameData>()->SetData("");
    GlobalInfo::ClearChapterData();
    GlobalInfo::LoadConfig();
    GlobalInfo::PrepareChapterData();
    engine::GameObject::Create("FloorData")->AddComponent<FloorData>()->SetData("");
    ZelkFramework::CanvasManager::Init("UI/", GlobalInfo::GameMenu)->Pop();
    levels = BuildLevelWorld(nullptr);
    draw = levels->GetModeController<DrawModeController>();
    ZelkFramework::CanvasManager::Push(GlobalInfo::GameMenu);
    // Draw_03: no hand tutorial, so only the player's stroke moves.
    levels->StartGame(GlobalInfo::GetChapter(GameMode::Draw, 1), 0, false);
    t.StepSeconds(0.5);
  }
  ~DrawLevelRun() { GlobalInfo::ClearChapterData(); }

  engine::Vec2 Window(engine::Vec3 world) const {
    engine::Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, static_cast<float>(engine::Input::screenHeight()) - s.y};
  }
};

void BM_DrawLevelStrokeFrame(benchmark::State& state) {
  DrawLevelRun run;
  const auto& outline = run.draw->levelConfig->hintLine;
  // The outline resampled at a finger's pace: about 3 world units a second at 60 frames.
  std::vector<engine::Vec3> path;
  for (size_t i = 1; i < outline.size(); ++i)
    for (int k = 0; k < 2; ++k)
      path.push_back(engine::Vec3::Lerp(outline[i - 1], outline[i], k / 2.0f));
  run.t.TouchDown(run.Window(path.front()));
  run.t.Step();
  size_t at = 0;
  int direction = 1;
  int64_t frames = 0;
  for (auto _ : state) {
    if (at + 1 >= path.size()) direction = -1;
    if (at == 0) direction = 1;
    at += direction;
    run.t.TouchMove(run.Window(path[at]));
    run.t.Step();
    ++frames;
  }
  state.counters["stroke_points"] = static_cast<double>(run.draw->points.size());
  state.counters["frames"] = static_cast<double>(frames);
  if (run.levels->isFinish) state.SkipWithError("the stroke was judged; the finger must stay down");
}
BENCHMARK(BM_DrawLevelStrokeFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same level with the finger up: the frame the stroke's frames are compared with.
void BM_DrawLevelIdleFrame(benchmark::State& state) {
  DrawLevelRun run;
  for (auto _ : state) run.t.Step();
}
BENCHMARK(BM_DrawLevelIdleFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
