// The frames of a win in a headless game at 540 x 960: the win popup pops in over a won Draw
// level, then 20 coins fly from its middle to the coin bar's place. Each iteration is one whole
// opening (the push and the frames until the popup stands) or one whole flight (the push and
// the frames until the last coin lands); "logic" steps the game without drawing, "frame" draws
// every frame with the software renderer as the game does.
#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>

#include <functional>
#include <memory>

#include "engine/render/camera.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_harness.h"
#include "framework/ui/canvas_manager.h"
#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/level_world.h"
#include "game/shell/shell_screens.h"

namespace {

using ZelkFramework::CanvasManager;

engine::testing::TestAppOptions Phone() {
  engine::testing::TestAppOptions o;
  o.width = 540;
  o.height = 960;
  o.logLevel = spdlog::level::warn;
  return o;
}

struct WinRun {
  engine::testing::TestApp t{Phone()};
  std::unique_ptr<engine::testing::UiHarness> ui;
  LevelManager* levels = nullptr;

  explicit WinRun(bool draw) {
    if (draw) ui = std::make_unique<engine::testing::UiHarness>(t.app());
    RegisterGameScreens();
    engine::Camera::CreateMain();
    engine::GameObject::Create("GameData")->AddComponent<GameData>()->SetData("");
    GlobalInfo::ClearChapterData();
    GlobalInfo::LoadConfig();
    GlobalInfo::PrepareChapterData();
    engine::GameObject::Create("FloorData")->AddComponent<FloorData>()->SetData("");
    CanvasManager::Init("UI/", GlobalInfo::GameMenu)->Pop();
    levels = BuildLevelWorld(nullptr);
    CanvasManager::Push(GlobalInfo::GameMenu);
    levels->StartGame(GlobalInfo::GetChapter(GameMode::Draw, 1), 0, false);
    t.StepSeconds(0.5);
    levels->isPlaying = false;  // won: the popups come over a still level
  }
  ~WinRun() { GlobalInfo::ClearChapterData(); }
  WinRun(const WinRun&) = delete;
  WinRun& operator=(const WinRun&) = delete;
};

constexpr int kShowFrames = 18;  // the pop-in's 0.25 s and a frame or two at 60 frames a second

void WinPopupOpening(benchmark::State& state, bool draw) {
  WinRun run(draw);
  int64_t frames = 0;
  for (auto _ : state) {
    if (!CanvasManager::Push(GlobalInfo::WinPopup,
                             {static_cast<ChapterConfigItem*>(nullptr), false})) {
      state.SkipWithError("the win popup did not open");
      return;
    }
    run.t.StepFrames(kShowFrames);
    frames += kShowFrames;
    state.PauseTiming();
    CanvasManager::PopAllLayer(ZelkFramework::eUILayer::Popup);
    run.t.StepFrames(1);
    state.ResumeTiming();
  }
  state.counters["frames"] = static_cast<double>(frames);
}

void CoinFlight(benchmark::State& state, bool draw) {
  WinRun run(draw);
  int64_t frames = 0;
  for (auto _ : state) {
    bool done = false;
    CanvasManager::Push(GlobalInfo::RewardCoinEffectPopup,
                        {20, engine::Vec3{}, std::function<void()>([&done] { done = true; })});
    int n = 0;
    while (!done && n < 600) {
      run.t.Step();
      ++n;
    }
    frames += n;
    if (!done) {
      state.SkipWithError("the coins did not land within 10 s");
      return;
    }
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["frames_per_flight"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}

void BM_WinPopupOpeningLogic(benchmark::State& s) { WinPopupOpening(s, false); }
void BM_WinPopupOpeningFrame(benchmark::State& s) { WinPopupOpening(s, true); }
void BM_CoinFlight20Logic(benchmark::State& s) { CoinFlight(s, false); }
void BM_CoinFlight20Frame(benchmark::State& s) { CoinFlight(s, true); }
BENCHMARK(BM_WinPopupOpeningLogic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WinPopupOpeningFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoinFlight20Logic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoinFlight20Frame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
