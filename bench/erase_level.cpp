// Frame cost of an Erase level while the player rubs: the level world and the in-level screen
// in a headless game at the phone's reference size (1080 x 1920), a finger rubbing to and fro
// along the level's tutorial path without lifting, so every frame reads the touch, eases the
// eraser hand, tests the region and the circles, stamps the eraser into the cover, uploads the
// rubbed rectangle and renders the frame with the software renderer. The Draw frame
// (bench_draw_level) is the one to compare with.
#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>

#include <vector>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/testing/harness.h"
#include "framework/ui/canvas_manager.h"
#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/gameplay_screens.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/level_world.h"
#include "game/gameplay/modes/erase/erase_mode_controller.h"

namespace {

struct EraseLevelRun {
  engine::testing::TestApp t;
  engine::Camera* camera = nullptr;
  LevelManager* levels = nullptr;
  EraseModeController* erase = nullptr;

  EraseLevelRun() {
    spdlog::set_level(spdlog::level::warn);
    RegisterGameplayScreens();
    auto* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 5;
    engine::GameObject::Create("GameData")->AddComponent<GameData>()->SetData("");
    GlobalInfo::ClearChapterData();
    GlobalInfo::LoadConfig();
    GlobalInfo::PrepareChapterData();
    engine::GameObject::Create("FloorData")->AddComponent<FloorData>()->SetData("");
    ZelkFramework::CanvasManager::Init("UI/", GlobalInfo::GameMenu)->Pop();
    levels = BuildLevelWorld(nullptr);
    erase = levels->GetModeController<EraseModeController>();
    ZelkFramework::CanvasManager::Push(GlobalInfo::GameMenu);
    // Erase_05: no hand tutorial, so only the player's rub moves.
    levels->StartGame(GlobalInfo::GetChapter(GameMode::Erase, 1), 1, false);
    t.StepSeconds(0.5);
  }
  ~EraseLevelRun() { GlobalInfo::ClearChapterData(); }

  engine::Vec2 Window(engine::Vec3 world) const {
    engine::Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, static_cast<float>(engine::Input::screenHeight()) - s.y};
  }
};

void BM_EraseLevelRubFrame(benchmark::State& state) {
  EraseLevelRun run;
  const auto& rub = run.erase->levelConfig->tutorialPath;
  // The path at the tutorial hand's pace: 2 world units a second at 60 frames.
  std::vector<engine::Vec3> path;
  for (size_t i = 1; i < rub.size(); ++i) {
    const float length = engine::Vec2::Distance(rub[i - 1].xy(), rub[i].xy());
    const int steps = std::max(1, static_cast<int>(length / (2.0f / 60.0f)));
    for (int k = 0; k < steps; ++k)
      path.push_back(engine::Vec3::Lerp(rub[i - 1], rub[i], static_cast<float>(k) / steps));
  }
  path.push_back(rub.back());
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
  state.counters["rub_points"] = static_cast<double>(run.erase->points.size());
  state.counters["circles_touched"] = static_cast<double>(run.erase->listCurrentColliders.size());
  state.counters["frames"] = static_cast<double>(frames);
  if (run.levels->isFinish) state.SkipWithError("the rub was judged; the finger must stay down");
}
BENCHMARK(BM_EraseLevelRubFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same level with the finger up.
void BM_EraseLevelIdleFrame(benchmark::State& state) {
  EraseLevelRun run;
  for (auto _ : state) run.t.Step();
}
BENCHMARK(BM_EraseLevelIdleFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
