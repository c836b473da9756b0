// The floor screen headless at 540 x 960, the shipped house with every floor open and every
// object owned and animating:
//
// - BM_FloorScroll: one whole frame while the list scrolls up and down the house, drawn with
//   the software renderer as the game does; the counters split it into the drawing (the render
//   module's own time) and the logic (the rest: the skeletons, the objects, the top bars, the
//   scroll and the layout), in ms a frame.
// - BM_ShopTabRebuild: one tab rebuild of the shop on the top floor with nothing bought (the
//   rows back to the pool and taken again, their themes and the highlight's start), the tabs
//   taken in turn.
#include <benchmark/benchmark.h>

#include <spdlog/spdlog.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "bench/phone_options.h"
#include "engine/render/render_module.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_harness.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/ui/canvas_manager.h"
#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/meta/floor_controller.h"
#include "game/meta/floor_menu.h"
#include "game/meta/floor_shop_popup.h"
#include "game/meta/floor_time_controller.h"
#include "tests/game/meta/floor_scene.h"

namespace {

using ZelkFramework::CanvasManager;

// The floor screen over the shipped house, as the game's scene holds it.
struct FloorRun {
  engine::testing::TestApp t{PhoneOptions()};
  FloorData* floors = nullptr;
  FloorMenu* menu = nullptr;

  explicit FloorRun(bool draw) {
    if (draw) engine::testing::UiHarness::AddRenderer(t.app());
    floors = floortest::BuildFloorScene().floors;
  }
  ~FloorRun() { GlobalInfo::ClearChapterData(); }
  FloorRun(const FloorRun&) = delete;
  FloorRun& operator=(const FloorRun&) = delete;

  void Own(int floor, bool everything) {
    floors->Data.floors[static_cast<size_t>(floor)].isUnlocked = true;
    if (!everything) return;
    const FloorConfig& config = GlobalInfo::FloorConfigs.floors[static_cast<size_t>(floor)];
    for (const auto& c : config.characters) {
      auto* r = floors->GetCharacterUnlockInfo(floor, c.id);
      r->isUnlocked = true;
      r->lastTime = FloorData::NowFileTime();
    }
    for (const auto& i : config.items) floors->GetItemUnlockInfo(floor, i.id)->isUnlocked = true;
  }
  void Open() {
    FloorTimeController::I()->Init();
    menu = dynamic_cast<FloorMenu*>(CanvasManager::Push(GlobalInfo::FloorMenu));
    t.StepSeconds(1.5);  // every reveal and appear played out: the objects idle
  }
};

void BM_FloorScroll(benchmark::State& state) {
  FloorRun run(true);
  const int count = static_cast<int>(GlobalInfo::FloorConfigs.floors.size());
  for (int f = 0; f < count; ++f) run.Own(f, true);
  run.Open();
  auto* render = run.t.app().GetModule<engine::RenderModule>();
  if (!run.menu || !run.menu->scroll || !render) return state.SkipWithError("no floor screen");
  engine::ui::ScrollRect* scroll = run.menu->scroll.get();
  // Up and down the house once every 4 s of frames.
  int frame = 0;
  double drawUs = 0, frameUs = 0;
  for (auto _ : state) {
    const double phase = static_cast<double>(frame++) / 240.0;
    scroll->SetVerticalNormalizedPosition(
        static_cast<float>(0.5 - 0.5 * std::cos(phase * 2 * 3.14159265358979)));
    const auto start = std::chrono::steady_clock::now();
    run.t.Step();
    frameUs +=
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    drawUs += static_cast<double>(render->lastRenderUs());
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["draw_ms"] = drawUs / frames / 1000;
  state.counters["logic_ms"] = (frameUs - drawUs) / frames / 1000;
  state.counters["floors"] = count;
}
BENCHMARK(BM_FloorScroll)->Unit(benchmark::kMillisecond);

void BM_ShopTabRebuild(benchmark::State& state) {
  FloorRun run(false);
  const int top = static_cast<int>(GlobalInfo::FloorConfigs.floors.size()) - 1;
  run.Own(top, false);
  run.Open();
  FloorController* floor = run.menu ? run.menu->GetFloorController(top) : nullptr;
  if (!floor) return state.SkipWithError("no top floor");
  floor->OnShopButton();
  run.t.StepSeconds(0.5);
  FloorShopPopup* shop = FloorShopPopup::Shown();
  if (!shop) return state.SkipWithError("no shop");
  bool characters = false;
  size_t rows = 0;
  for (auto _ : state) {
    characters = !characters;
    shop->ShowTab(characters);
    rows += shop->items.size();
  }
  state.counters["rows"] =
      benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ShopTabRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
