// Frame time of a busy screen: a scrolling list of 50 rows, each a background image, an icon,
// a label and a button with its own label (200 widgets with text), laid out and drawn headless
// at 1080 x 1920 every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/render_module.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;
using namespace engine::ui;

GameObject* Rect(const std::string& name, GameObject* parent, Vec2 pos, Vec2 size) {
  GameObject* go = GameObject::Create<RectTransform>(name, parent);
  RectOf(go)->SetSizeDelta(size);
  RectOf(go)->SetAnchoredPosition(pos);
  return go;
}

// Stretched over its parent, so the parent's rect sets the text's place. It is no raycast target:
// a label lying over a button must not take the button's clicks.
Text* Label(GameObject* parent, const std::string& text, float size) {
  GameObject* go = GameObject::Create<RectTransform>("Label", parent);
  RectOf(go)->SetFullScreen();
  auto* t = go->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetAlignment(TextAnchor::MiddleLeft);
  t->SetRaycastTarget(false);
  return t;
}

// Plain pointers into the widget tree, which owns what they point to; they are good only while the
// app that holds the tree lives.
struct Screen {
  ScrollRect* scroll = nullptr;
  std::vector<Text*> counters;
};

Screen BuildScreen() {
  Screen s;
  GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
  canvas->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
  GameObject* view = Rect("List", canvas, {0, 0}, {1000, 1800});
  view->AddComponent<Image>()->SetColor({0.1f, 0.1f, 0.15f, 1});
  view->AddComponent<RectMask2D>();
  s.scroll = view->AddComponent<ScrollRect>();
  s.scroll->SetHorizontal(false);
  // Unrestricted, so the ends of the list don't stop a scroll that runs for as many frames as the
  // benchmark asks.
  s.scroll->SetMovementType(MovementType::Unrestricted);
  GameObject* content = Rect("Content", view, {0, 0}, {1000, 0});
  auto* crt = RectOf(content);
  crt->SetAnchors({0, 1}, {1, 1});
  crt->SetPivot({0.5f, 1});
  // With the anchors stretched across the view, the size delta is added to the parent's width. The
  // 1000 given at creation would make the content 2000 wide; 0 makes it the view's 1000.
  crt->SetSizeDelta({0, 0});
  auto* column = content->AddComponent<VerticalLayoutGroup>();
  column->SetSpacing(12);
  // The column sets the rows' width but leaves their height at 140. Without padding the fitter
  // then makes the content 50 * 140 + 49 * 12 = 7588 high, against a view of 1800, so most rows
  // lie outside the mask.
  column->SetChildControlSize(true, false);
  column->SetChildForceExpand(true, false);
  content->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
  s.scroll->SetContent(crt);
  for (int i = 0; i < 50; ++i) {
    GameObject* row = Rect("Row" + std::to_string(i), content, {0, 0}, {1000, 140});
    row->AddComponent<Image>()->SetColor({0.25f, 0.3f, 0.45f, 1});
    Rect("Icon", row, {-420, 0}, {110, 110})->AddComponent<Image>()->SetColor({1, 0.8f, 0.2f, 1});
    GameObject* title = Rect("Title", row, {-60, 0}, {500, 100});
    // Only the titles are kept, so counters[i] is the title of row i; the button labels never
    // change.
    s.counters.push_back(Label(title, "Chapter " + std::to_string(i + 1) + " - 0/12", 44));
    GameObject* button = Rect("Play", row, {360, 0}, {220, 100});
    button->AddComponent<Image>()->SetColor({0.2f, 0.7f, 0.3f, 1});
    button->AddComponent<Button>();
    Label(button, "Play", 40);
  }
  return s;
}

// The app is declared first, so it is built before the harness and the screen and destroyed after
// them.
struct Rig {
  Rig() {
    testing::UiHarness::AddRenderer(t.app());
    ui = std::make_unique<testing::UiHarness>(t.app());
    screen = BuildScreen();
    // Frames run before timing starts, to keep the first layout and the first drawing of the
    // glyphs out of the figures.
    t.StepFrames(3);
  }
  testing::TestApp t;
  std::unique_ptr<testing::UiHarness> ui;
  Screen screen;
};

// Nothing changes: layout checks, raycasts and drawing only.
void BM_UiScreenStill(benchmark::State& state) {
  Rig rig;
  for (auto _ : state) rig.t.Step();
  state.counters["widgets"] = 200;
  state.counters["drawCalls"] = rig.t.app().GetModule<RenderModule>()->lastDrawCalls();
}
BENCHMARK(BM_UiScreenStill)->Unit(benchmark::kMillisecond);

// The list scrolls and ten labels change their text every frame (glyphs drawn again).
void BM_UiScreenScrollingWithChangingLabels(benchmark::State& state) {
  Rig rig;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    // Set anew each frame, so that any slowing down by the scroll rect can't add up over the run.
    rig.screen.scroll->SetVelocity({0, 800});
    // The count goes 1/12 up to 12/12, then 0/12 at frame 13, so each label's text differs from
    // the frame before and can't be served by an unchanged string.
    for (int i = 0; i < 10; ++i)
      rig.screen.counters[static_cast<size_t>(i)]->SetText(
          "Chapter " + std::to_string(i + 1) + " - " + std::to_string(frame % 13) + "/12");
    rig.t.Step();
  }
  state.counters["widgets"] = 200;
  state.counters["drawCalls"] = rig.t.app().GetModule<RenderModule>()->lastDrawCalls();
}
BENCHMARK(BM_UiScreenScrollingWithChangingLabels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
