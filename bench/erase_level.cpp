// Frame cost of an Erase level while the player rubs: the level world and the in-level screen
// in a headless game at the phone's reference size (1080 x 1920), a finger rubbing to and fro
// along the level's tutorial path without lifting, so every frame reads the touch, eases the
// eraser hand, tests the region and the circles, stamps the eraser into the cover, uploads the
// rubbed rectangle and renders the frame with the software renderer. The Draw frame
// (bench_draw_level) is the one to compare with.
#include <algorithm>
#include <vector>

#include "bench/level_run.h"
#include "game/gameplay/modes/erase/erase_mode_controller.h"

namespace {

// Erase_05: no hand tutorial, so only the player's rub moves.
constexpr int kChapter = 1, kLevel = 1;

void BM_EraseLevelRubFrame(benchmark::State& state) {
  LevelRun run(GameMode::Erase, kChapter, kLevel);
  auto* erase = run.levels->GetModeController<EraseModeController>();
  const auto& rub = erase->levelConfig->tutorialPath;
  // The path at the tutorial hand's pace: 2 world units a second at 60 frames.
  std::vector<engine::Vec3> path;
  for (size_t i = 1; i < rub.size(); ++i) {
    const float length = engine::Vec2::Distance(rub[i - 1].xy(), rub[i].xy());
    const int steps = std::max(1, static_cast<int>(length / (2.0f / 60.0f)));
    for (int k = 0; k < steps; ++k)
      path.push_back(engine::Vec3::Lerp(rub[i - 1], rub[i], static_cast<float>(k) / steps));
  }
  path.push_back(rub.back());
  run.ToAndFro(state, path);
  state.counters["rub_points"] = static_cast<double>(erase->points.size());
  state.counters["circles_touched"] = static_cast<double>(erase->listCurrentColliders.size());
}
BENCHMARK(BM_EraseLevelRubFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same level with the finger up.
void BM_EraseLevelIdleFrame(benchmark::State& state) {
  LevelRun run(GameMode::Erase, kChapter, kLevel);
  for (auto _ : state) run.t.Step();
}
BENCHMARK(BM_EraseLevelIdleFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
