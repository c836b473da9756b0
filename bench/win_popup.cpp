// The frames of a win in a headless game at 540 x 960: the win popup pops in over a won Draw
// level, then 20 coins fly from its middle to the coin bar's place. Each iteration is one whole
// opening (the push and the frames until the popup stands) or one whole flight (the push and
// the frames until the last coin lands); "frame" is the whole of it, every frame drawn with the
// software renderer as the game does, and "logic" the same run less the render module's frames.
#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>

#include <chrono>
#include <functional>
#include <memory>

#include "bench/phone_options.h"
#include "engine/render/camera.h"
#include "engine/render/render_module.h"
#include "engine/testing/harness.h"
#include "framework/ui/canvas_manager.h"
#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/level_world.h"
#include "game/shell/shell_screens.h"

namespace {

using ZelkFramework::CanvasManager;

struct WinRun {
  engine::testing::TestApp t{PhoneOptions()};
  LevelManager* levels = nullptr;
  engine::RenderModule* render = nullptr;

  WinRun() {
    render = t.app().GetModule<engine::RenderModule>();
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

  // Steps one frame; the microseconds its drawing took.
  int64_t Step() {
    t.Step();
    return render ? render->lastRenderUs() : 0;
  }
};

// One iteration's time: all of it, or less its drawing.
struct IterationClock {
  bool logicOnly;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  int64_t drawUs = 0;
  double Seconds() const {
    double all = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return logicOnly ? all - static_cast<double>(drawUs) * 1e-6 : all;
  }
};

constexpr int kShowFrames = 18;  // the pop-in's 0.25 s and a frame or two at 60 frames a second

void WinPopupOpening(benchmark::State& state, bool logicOnly) {
  WinRun run;
  int64_t frames = 0;
  for (auto _ : state) {
    IterationClock clock{logicOnly};
    if (!CanvasManager::Push(GlobalInfo::WinPopup,
                             {static_cast<ChapterConfigItem*>(nullptr), false})) {
      state.SkipWithError("the win popup did not open");
      return;
    }
    for (int i = 0; i < kShowFrames; ++i) clock.drawUs += run.Step();
    frames += kShowFrames;
    state.SetIterationTime(clock.Seconds());
    CanvasManager::PopAllLayer(ZelkFramework::eUILayer::Popup);
    run.t.StepFrames(1);
  }
  state.counters["frames"] = static_cast<double>(frames);
}

void CoinFlight(benchmark::State& state, bool logicOnly) {
  WinRun run;
  int64_t frames = 0;
  for (auto _ : state) {
    IterationClock clock{logicOnly};
    bool done = false;
    CanvasManager::Push(GlobalInfo::RewardCoinEffectPopup,
                        {20, engine::Vec3{}, std::function<void()>([&done] { done = true; })});
    int n = 0;
    while (!done && n < 600) {
      clock.drawUs += run.Step();
      ++n;
    }
    state.SetIterationTime(clock.Seconds());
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

void BM_WinPopupOpeningLogic(benchmark::State& s) { WinPopupOpening(s, true); }
void BM_WinPopupOpeningFrame(benchmark::State& s) { WinPopupOpening(s, false); }
void BM_CoinFlight20Logic(benchmark::State& s) { CoinFlight(s, true); }
void BM_CoinFlight20Frame(benchmark::State& s) { CoinFlight(s, false); }
BENCHMARK(BM_WinPopupOpeningLogic)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WinPopupOpeningFrame)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoinFlight20Logic)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoinFlight20Frame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
