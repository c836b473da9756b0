// Frame cost of an X-ray level while the player drags a scanner over the picture: the level
// world and the in-level screen in a headless game at the phone's reference size (1080 x 1920),
// a finger moving a scanner to and fro across the picture without lifting, so every frame reads
// the touch, eases and clamps the scanner, runs the find pass, poses both skeleton views, draws
// the x-ray view through the scanners' window masks and renders the frame with the software
// renderer. The argument is how many scanner windows lie over the picture: the dragged one, or
// also a second one parked there. No item lies within reach of the path, so nothing is found.
#include <vector>

#include "bench/level_run.h"
#include "game/gameplay/modes/xray/scanner.h"
#include "game/gameplay/modes/xray/xray_mode_controller.h"

namespace {

using engine::Vec3;

// Xray_06, a picnic basket with three scanners: no hand tutorial.
constexpr int kChapter = 2, kLevel = 1;

// Where a finger grabs scanner `i`: a hair left of its centre, so the scanner heads for
// finger - handOffset.
Vec3 GrabPoint(const XRayModeController& xray, size_t i) {
  return xray.scanList.at(i)->transform()->position() - Vec3{0.02f, 0, 0};
}

// `n` points from `from` to `to`, both ends in.
void Line(std::vector<Vec3>& out, Vec3 from, Vec3 to, int n) {
  for (int k = 0; k <= n; ++k) out.push_back(Vec3::Lerp(from, to, static_cast<float>(k) / n));
}

void BM_XrayLevelScanFrame(benchmark::State& state) {
  LevelRun run(GameMode::Xray, kChapter, kLevel);
  auto* xray = run.levels->GetModeController<XRayModeController>();
  if (state.range(0) > 1) {
    // Scanner 2 (id 2) parked on the basket's right, far from the sandwich.
    std::vector<Vec3> park;
    Line(park, GrabPoint(*xray, 1), {1.45f, 0.85f, 0}, 20);
    run.t.TouchDown(run.Window(park.front()));
    run.t.Step();
    for (const Vec3& p : park) {
      run.t.TouchMove(run.Window(p));
      run.t.Step();
    }
    run.t.TouchUp(run.Window(park.back()));
    run.t.Step();
  }
  // Scanner 1 (id 1) grabbed, then to and fro along the basket's upper half, above the
  // apple's reach.
  std::vector<Vec3> path;
  Line(path, GrabPoint(*xray, 0), {-1.5f, 0.55f, 0}, 20);
  Line(path, {-1.5f, 0.55f, 0}, {1.5f, 0.55f, 0}, 90);
  run.ToAndFro(state, path);
  state.counters["windows_over_picture"] = static_cast<double>(state.range(0));
  if (xray->CountItem > 0) state.SkipWithError("an item was found; the path must miss them");
}
BENCHMARK(BM_XrayLevelScanFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
