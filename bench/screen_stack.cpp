// Opening and closing a popup through the screen stack: from its cache, and loaded afresh from
// its layout file each time. Reported, not asserted.
#include <benchmark/benchmark.h>

// Defined ahead of the includes so that the headers below see it. The two literals are joined at
// compile time, which needs DOODLEWIT_SOURCE_DIR to expand to a string literal.
#define DOODLEWIT_TEST_FIXTURES DOODLEWIT_SOURCE_DIR "/tests/fixtures"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/canvas_manager.h"
#include "tests/fixtures/screens/demo_screens.h"

namespace {

using ZelkFramework::CanvasManager;

// Pushes the menu first, so the popup opens over a screen that is already there. The caller has to
// hold the returned app for as long as it uses the stack.
std::unique_ptr<engine::testing::TestApp> StackApp() {
  demo::RegisterDemoScreens();
  engine::testing::TestAppOptions options;
  options.assetsDir = demo::ScreensFolder();
  options.logLevel = spdlog::level::warn;
  auto app = std::make_unique<engine::testing::TestApp>(options);
  auto* canvas = engine::GameObject::Create<engine::ui::RectTransform>("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  canvas->AddComponent<CanvasManager>();
  CanvasManager::Push(demo::kMenu);
  return app;
}

void BM_PushPopCachedPopup(benchmark::State& state) {
  auto app = StackApp();
  for (auto _ : state) {
    // Only the menu has been pushed so far, so the popup's first push falls inside the timed loop.
    ZelkFramework::BaseUIMenu* popup = CanvasManager::Push(demo::kPopup);
    CanvasManager::PopSelf(popup, false);
  }
  demo::ResetDemoLog();
}
BENCHMARK(BM_PushPopCachedPopup)->Unit(benchmark::kMicrosecond);

void BM_PushPopPopupLoadedEachTime(benchmark::State& state) {
  auto app = StackApp();
  for (auto _ : state) {
    ZelkFramework::BaseUIMenu* popup = CanvasManager::Push(demo::kPopup);
    // Marked before it is popped, so that DestroyAllUICanDestroy takes it; left unmarked, the next
    // Push would measure the cached case again.
    popup->_canDestroy = true;
    CanvasManager::PopSelf(popup, false);
    CanvasManager::DestroyAllUICanDestroy();
    state.PauseTiming();
    app->Step();  // frees the destroyed tree
    demo::ResetDemoLog();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PushPopPopupLoadedEachTime)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
