/*
 * Drives a paged scroll view with simulated drags and button clicks and checks where it comes to
 * rest. MakePages builds the scene in the running app and hands back pointers into it. Each test
 * then steps once before it looks at the starting page, sends its input, and runs two seconds so
 * the movement can finish. The result is read in three places that must agree: CurrentPage, the
 * content's x and the marker sprites.
 */
#include "framework/widgets/scroll_snap_rect.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "tests/engine/ui/ui_test_util.h"

namespace ZelkFramework {
namespace {

namespace test = engine::ui::test;
using engine::GameObject;
using engine::Vec2;
using engine::ui::RectOf;
using engine::ui::RectTransform;

// A 400-wide view over a row of three 400-wide pages, with previous and next buttons and a
// marker per page.
struct Pages {
  ScrollSnapRect* snap;
  RectTransform* content;
  GameObject* markers;
};
// The scene is built in whatever app is running, so a test constructs its UiApp before calling
// this.
Pages MakePages(int startingPage) {
  GameObject* canvas = test::MakeCanvas();
  GameObject* view = test::MakeImage("View", canvas, {0, 0}, {400, 400})->gameObject();
  auto* snap = view->AddComponent<ScrollSnapRect>();
  snap->SetVertical(false);
  GameObject* content = GameObject::Create<RectTransform>("Content", view);
  auto* rt = RectOf(content);
  // Anchors and pivot sit on the left edge, so the content's x is 0 with page 0 in view and -400 *
  // n with page n in view.
  rt->SetAnchors({0, 0}, {0, 1});
  rt->SetPivot({0, 0.5f});
  rt->SetSizeDelta({1200, 0});
  for (int i = 0; i < 3; ++i)
    test::MakeRect("Page" + std::to_string(i), content, {0, 0}, {400, 400});
  snap->SetContent(rt);
  GameObject* markers = test::MakeRect("Markers", canvas, {0, -300}, {120, 40});
  for (int i = 0; i < 3; ++i) test::MakeImage("Dot" + std::to_string(i), markers, {0, 0}, {20, 20});
  snap->pageSelectionIcons = markers;
  snap->selectedPage.path = "on";
  snap->unselectedPage.path = "off";
  auto* prev = test::MakeImage("Prev", canvas, {-300, 0}, {80, 80})->gameObject();
  prev->AddComponent<engine::ui::Button>();
  auto* next = test::MakeImage("Next", canvas, {300, 0}, {80, 80})->gameObject();
  next->AddComponent<engine::ui::Button>();
  snap->prevButton = prev;
  snap->nextButton = next;
  snap->startingPage = startingPage;
  return {snap, rt, markers};
}

// Marker i stands for page i by child order; the result is the "on" or "off" path that MakePages
// gave the two sprites.
std::string MarkerOf(const Pages& p, int i) {
  return p.markers->GetChild(i)->GetComponent<engine::ui::Image>()->sprite().path;
}

TEST(ScrollSnapRect, ReleasesSnapToTheNearestPageAndFastSwipesMoveOne) {
  struct Case {
    const char* what;
    int start;
    float dx;  // screen pixels along the row
    int frames;
    int page;
  };
  // Duration decides between equal distances: 150 pixels over 40 frames leave the content at -150,
  // nearer 0 than -400, while over 3 frames they count as a swipe. At -260 page 1 is nearest, 140
  // away against 260.
  const Case cases[] = {
      {"a slow short drag springs back", 0, -150, 40, 0},
      {"a slow long drag lands on the page it shows most", 0, -260, 40, 1},
      {"a fast short swipe left moves one page on", 0, -150, 3, 1},
      {"a fast swipe right moves one page back", 2, 150, 3, 1},
      {"a fast swipe past the first page stays on it", 0, 150, 3, 0},
      {"a fast swipe too short to count snaps back", 1, -60, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::UiApp app;
    Pages p = MakePages(c.start);
    app.t.Step();
    EXPECT_NEAR(p.content->anchoredPosition().x, -400.0f * c.start, 1e-3);
    app.ui->Drag(test::Screen({0, 0}), test::Screen({c.dx, 0}), c.frames);
    app.t.StepSeconds(2);
    EXPECT_EQ(p.snap->CurrentPage(), c.page);
    EXPECT_NEAR(p.content->anchoredPosition().x, -400.0f * c.page, 1e-3);
    EXPECT_EQ(MarkerOf(p, c.page), "on");
  }
}

TEST(ScrollSnapRect, ButtonsMoveOnePageAndTheMarkersFollow) {
  test::UiApp app;
  Pages p = MakePages(5);  // past the last page: the last one
  app.t.Step();
  EXPECT_EQ(p.snap->CurrentPage(), 2);
  EXPECT_EQ(MarkerOf(p, 2), "on");
  EXPECT_EQ(MarkerOf(p, 0), "off");
  ASSERT_TRUE(app.ui->Click("Canvas/Prev"));
  app.t.StepSeconds(2);
  EXPECT_EQ(p.snap->CurrentPage(), 1);
  EXPECT_NEAR(p.content->anchoredPosition().x, -400.0f, 1e-3);
  EXPECT_EQ(MarkerOf(p, 1), "on");
  EXPECT_EQ(MarkerOf(p, 2), "off");
  ASSERT_TRUE(app.ui->Click("Canvas/Next"));
  // The first click already went from page 1 to page 2, so this one must leave x at -800 instead
  // of going on to -1200.
  ASSERT_TRUE(app.ui->Click("Canvas/Next"));  // no page after the last
  app.t.StepSeconds(2);
  EXPECT_EQ(p.snap->CurrentPage(), 2);
  EXPECT_NEAR(p.content->anchoredPosition().x, -800.0f, 1e-3);
}

}  // namespace
}  // namespace ZelkFramework
