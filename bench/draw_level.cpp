// Frame cost of a Draw level while the player draws: the level world and the in-level screen
// in a headless game at the phone's reference size (1080 x 1920), a finger moving to and fro
// along the level's outline without lifting, so every frame reads the touch, tests the region,
// samples the stroke, stamps and uploads the ink, draws it through the second camera and
// renders the frame with the software renderer.
#include <vector>

#include "bench/level_run.h"
#include "game/gameplay/modes/draw/draw_mode_controller.h"

namespace {

// Draw_03: no hand tutorial, so only the player's stroke moves.
constexpr int kChapter = 1, kLevel = 0;

void BM_DrawLevelStrokeFrame(benchmark::State& state) {
  LevelRun run(GameMode::Draw, kChapter, kLevel);
  auto* draw = run.levels->GetModeController<DrawModeController>();
  const auto& outline = draw->levelConfig->hintLine;
  // The outline resampled at a finger's pace: about 3 world units a second at 60 frames.
  std::vector<engine::Vec3> path;
  for (size_t i = 1; i < outline.size(); ++i)
    for (int k = 0; k < 2; ++k)
      path.push_back(engine::Vec3::Lerp(outline[i - 1], outline[i], k / 2.0f));
  run.ToAndFro(state, path);
  state.counters["stroke_points"] = static_cast<double>(draw->points.size());
}
BENCHMARK(BM_DrawLevelStrokeFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The same level with the finger up: the frame the stroke's frames are compared with.
void BM_DrawLevelIdleFrame(benchmark::State& state) {
  LevelRun run(GameMode::Draw, kChapter, kLevel);
  for (auto _ : state) run.t.Step();
}
BENCHMARK(BM_DrawLevelIdleFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
