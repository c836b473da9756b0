// Start-up of the game, fresh data folder each time (a first launch), headless at 1080 x 1920:
//
// - BM_ProcessToFirstFrame: the real executable run for one frame (`--frames 1`): exec, engine
//   and window set-up, the game scene, its start-up (records registered and loaded, the
//   in-level screen loaded and closed, the loading screen pushed) and the first frame; the
//   figure also holds the quit path and exit.
// - BM_StartToFirstFrame / BM_StartToLoadingEnd: the same inside one process, from creating
//   the engine to the end of the first frame, and to the loading screen's continuation (Story
//   level 0 started). Headless runs make frames as fast as they can on a fixed step, so the bar's
//   own 2.5 s (and its random delay) cost only the frames drawn meanwhile and are not waited
//   out. The counter overrun_ms is how much later than its animation the loading screen ended:
//   the time its loading work added.
// Each runs the start-up gate of the first scene; the in-process ones also with a geo-IP
// lookup at a loopback server (argument 1), which the gate waits for before the game scene.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game_scenes.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/sdk/service_settings.h"
#include "engine/testing/harness.h"
#include "framework/ui/canvas_manager.h"
#include "game/data/global_info.h"
#include "game/shell/game_manager.h"
#include "game/shell/loading_menu.h"
#ifdef DOODLEWIT_BENCH_HTTPLIB
#include "support/loopback_server.h"
#endif

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_ProcessToFirstFrame(benchmark::State& state) {
  // The game beside this benchmark in the same build tree.
  const fs::path game =
      fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "doodlewit";
  if (!fs::exists(game)) {
    state.SkipWithError("build doodlewit first");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    engine::testing::TempDir data("doodlewit-bench");
    std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + game.string() +
                          "' --headless --frames 1 --data-dir '" + data.path().string() +
                          "' >/dev/null 2>&1";
    state.ResumeTiming();
    if (std::system(command.c_str()) != 0) state.SkipWithError("the game did not run");
  }
}
BENCHMARK(BM_ProcessToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

struct Launch {
  engine::testing::TempDir data{"doodlewit-bench"};
  std::unique_ptr<engine::Engine> engine;
  explicit Launch(const std::string& geoIpUrl = "") {
    engine::EngineOptions o;
    o.headless = true;
    o.dataDir = data.path();
    o.logToConsole = false;
    o.logToFile = false;
    o.logLevel = spdlog::level::warn;
    std::string error;
    engine = engine::Engine::Create(o, &error);
    engine::sdk::ServiceSettings::Reset();
    if (!geoIpUrl.empty()) engine::sdk::ServiceSettings::Set(engine::sdk::kGeoIpUrl, geoIpUrl);
    doodlewit::RegisterGameScenes(engine->app());
    engine->app().scenes().LoadScene(0);
  }
  ~Launch() {
    engine.reset();
    engine::sdk::ServiceSettings::Reset();
    GlobalInfo::ClearChapterData();
  }
  void StepUntil(bool (*done)()) {
    while (!done()) engine->app().Step();
  }
};

// The geo-IP address for argument 1 (a loopback server answering "US"), "" for 0.
struct GeoIp {
#ifdef DOODLEWIT_BENCH_HTTPLIB
  testsupport::LoopbackServer server;
  explicit GeoIp(bool on) {
    server.Answer("/geo", 200, R"({"country_code":"US"})");
    if (on) url = server.Url("/geo");
  }
#else
  explicit GeoIp(bool) {}
#endif
  std::string url;
};

void BM_StartToFirstFrame(benchmark::State& state) {
  GeoIp geo(state.range(0) != 0);
  for (auto _ : state) {
    auto start = Clock::now();
    Launch launch(geo.url);
    launch.StepUntil([] { return GameManager::IsInited(); });
    state.SetIterationTime(Since(start));
  }
}

void BM_StartToLoadingEnd(benchmark::State& state) {
  double overrun = 0;
  int64_t frames = 0;
  GeoIp geo(state.range(0) != 0);
  for (auto _ : state) {
    auto start = Clock::now();
    Launch launch(geo.url);
    launch.StepUntil([] { return GameManager::IsInited(); });
    auto* loading =
        dynamic_cast<LoadingMenu*>(ZelkFramework::CanvasManager::IsSpecificUIShown("LoadingMenu"));
    const double opened = engine::Time::timeAsDouble();
    const float animation = (loading ? loading->fillDelay() : 0) + LoadingMenu::kFillDuration;
    const int64_t firstFrame = engine::Time::frameCount();
    launch.StepUntil([] { return GameManager::IsStarted; });
    state.SetIterationTime(Since(start));
    overrun += engine::Time::timeAsDouble() - opened - animation;
    frames += engine::Time::frameCount() - firstFrame;
  }
  state.counters["overrun_ms"] =
      benchmark::Counter(1000 * overrun / static_cast<double>(state.iterations()));
  state.counters["loading_frames"] =
      benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}

}  // namespace

BENCHMARK(BM_StartToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Arg(0)
    ->Arg(1);
BENCHMARK(BM_StartToLoadingEnd)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Arg(0)
    ->Arg(1);

BENCHMARK_MAIN();
