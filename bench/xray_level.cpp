// Frame cost of an X-ray level while the player drags a scanner over the picture: the level
// world and the in-level screen in a headless game at the phone's reference size (1080 x 1920),
// a finger moving a scanner to and fro across the picture without lifting, so every frame reads
// the touch, eases and clamps the scanner, runs the find pass, poses both skeleton views, draws
// the x-ray view through the scanners' window masks and renders the frame with the software
// renderer. The argument is how many scanner windows lie over the picture: the dragged one, or
// also a second one parked there. No item lies within reach of the path, so nothing is found.
#include <vector>

#include "game/gameplay/modes/xray/scanner.h"
#include "game/gameplay/modes/xray/xray_mode_controller.h"
#include "level_run.h"

namespace {

using engine::Vec3;

// Xray_06, a picnic basket with three scanners: no hand tutorial.
struct XrayLevelRun : LevelRun {
  XRayModeController* xray = Mode<XRayModeController>();
  XrayLevelRun() : LevelRun(GameMode::Xray, 2, 1) {}

  // Grabs scanner `i` at its centre and moves the finger to `to`, one frame a step.
  void GrabTo(size_t i, Vec3 to, int steps = 20) {
    const Vec3 from = xray->scanList.at(i)->transform()->position();
    t.TouchDown(Window(from));
    t.Step();
    for (int k = 1; k <= steps; ++k) {
      t.TouchMove(Window(Vec3::Lerp(from, to, static_cast<float>(k) / steps)));
      t.Step();
    }
  }
};

void BM_XrayLevelScanFrame(benchmark::State& state) {
  XrayLevelRun run;
  if (state.range(0) > 1) {
    // Scanner 2 (id 2) parked on the basket's right, far from the sandwich.
    run.GrabTo(1, {1.45f, 0.85f, 0});
    run.t.TouchUp(run.Window({1.45f, 0.85f, 0}));
    run.t.Step();
  }
  // Scanner 1 (id 1) to and fro along the basket's upper half, above the apple's reach.
  std::vector<Vec3> path;
  for (int k = 0; k <= 90; ++k) path.push_back({-1.5f + 3.0f * k / 90.0f, 0.55f, 0});
  run.GrabTo(0, path.front());
  run.ToAndFro(state, path);
  state.counters["windows_over_picture"] = static_cast<double>(state.range(0));
  if (run.xray->CountItem > 0) state.SkipWithError("an item was found; the path must miss them");
}
BENCHMARK(BM_XrayLevelScanFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
