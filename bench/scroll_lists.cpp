// Per-frame cost of the framework's scroll lists over many items: a carousel being dragged
// (every item moved, wrapped, scaled and faded each step), a pager gliding over many pages
// (its views checked and recycled each frame) and a page strip of four pages full of cards
// paging back and forth (layout and the glide), headless at 1080 x 1920.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/testing/harness.h"
#include "engine/testing/ui_harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/widgets/scroll_loop.h"
#include "framework/widgets/scroll_loop_and_snap.h"
#include "framework/widgets/scroll_rect_snap.h"

namespace {

using namespace engine;
using namespace engine::ui;
using ZelkFramework::ScrollLoop;
using ZelkFramework::ScrollLoopAndSnap;
using ZelkFramework::ScrollRectSnap;

GameObject* Box(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
  GameObject* go = GameObject::Create<RectTransform>(name, parent);
  RectOf(go)->SetSizeDelta(size);
  RectOf(go)->SetAnchoredPosition(pos);
  go->AddComponent<Image>()->SetColor({0.3f, 0.4f, 0.6f, 1});
  return go;
}

GameObject* Canvas1080() {
  GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
  canvas->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  return canvas;
}

struct Rig {
  explicit Rig(bool render) {
    if (render) testing::UiHarness::AddRenderer(t.app());
    ui = std::make_unique<testing::UiHarness>(t.app());
  }
  testing::TestApp t;
  std::unique_ptr<testing::UiHarness> ui;
};

// One drag step of a carousel of N items: the widget's own work, no frame around it.
void BM_ScrollLoopDragStep(benchmark::State& state) {
  Rig rig(false);
  const int n = static_cast<int>(state.range(0));
  GameObject* carousel = Box("Carousel", Canvas1080(), {0, 0}, {1080, 300});
  for (int i = 0; i < n; ++i)
    Box(std::to_string(i), carousel, {static_cast<float>(100 * (i - n / 2)), 0}, {90, 90});
  auto* loop = carousel->AddComponent<ScrollLoop>();
  rig.t.Step();
  loop->InitWithStartIndex(n / 2);
  for (auto _ : state) loop->UpdatePosition({-7, 0});
  state.counters["items"] = n;
}
BENCHMARK(BM_ScrollLoopDragStep)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

// Whole frames of a pager of five views over N pages gliding upwards: its views are checked
// (and recycled as they leave the top) every frame.
void BM_PagerGlidingFrame(benchmark::State& state) {
  Rig rig(false);
  const int pages = static_cast<int>(state.range(0));
  GameObject* view = Box("Pager", Canvas1080(), {0, 400}, {1000, 800});
  RectOf(view)->SetPivot({0.5f, 1});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->SetHorizontal(false);
  scroll->SetMovementType(MovementType::Unrestricted);
  GameObject* content = GameObject::Create<RectTransform>("Content", view);
  auto* crt = RectOf(content);
  crt->SetAnchors({0.5f, 1}, {0.5f, 1});
  crt->SetPivot({0.5f, 1});
  crt->SetSizeDelta({1000, 0});
  scroll->SetContent(crt);
  for (int i = 0; i < 5; ++i) {
    GameObject* page = Box(std::to_string(i), content, {0, 0}, {1000, 800});
    RectOf(page)->SetAnchors({0.5f, 1}, {0.5f, 1});
    RectOf(page)->SetPivot({0.5f, 1});
    for (int k = 0; k < 12; ++k)
      Box("Item" + std::to_string(k), page, {static_cast<float>(k % 4) * 240 - 360, -150},
          {200, 200});
  }
  auto* pager = view->AddComponent<ScrollLoopAndSnap>();
  pager->Content = crt;
  pager->scrollRect = scroll;
  int recycled = 0;
  pager->OnChanged = [&](int) { ++recycled; };
  rig.t.Step();
  pager->Init(pages);
  for (auto _ : state) {
    scroll->SetVelocity({0, 2400});
    rig.t.Step();
  }
  state.counters["pages"] = pages;
  state.counters["recycledPerFrame"] =
      benchmark::Counter(recycled, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PagerGlidingFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Whole frames, drawn, of a page strip of four pages of 40 cards each that glides to another
// page every 12 frames.
void BM_PageStripPagingFrame(benchmark::State& state) {
  Rig rig(true);
  GameObject* holder = GameObject::Create<RectTransform>("Holder", Canvas1080());
  RectOf(holder)->SetFullScreen();
  holder->AddComponent<Image>()->SetColor({0, 0, 0, 0});
  auto* strip = holder->AddComponent<ScrollRectSnap>();
  strip->SetVertical(false);
  GameObject* content = GameObject::Create<RectTransform>("Content", holder);
  auto* crt = RectOf(content);
  crt->SetAnchors({0, 0}, {0, 1});
  crt->SetPivot({0, 0.5f});
  crt->SetSizeDelta({0, 0});
  strip->SetContent(crt);
  for (int p = 0; p < 4; ++p) {
    GameObject* page = GameObject::Create<RectTransform>("Page" + std::to_string(p), content);
    for (int k = 0; k < 40; ++k)
      Box("Card" + std::to_string(k), page,
          {static_cast<float>(k % 4) * 250 - 375, static_cast<float>(k / 4) * 180 - 810},
          {230, 160});
  }
  rig.t.Step();
  strip->Init(1080, 0);
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 12 == 0) strip->Focus((frame / 12) % 4, true);
    rig.t.Step();
  }
  state.counters["cards"] = 160;
}
BENCHMARK(BM_PageStripPagingFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
