#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/screen.h"
#include "engine/testing/harness.h"
#include "engine/testing/ui_harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_update.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/scroll_button_conflict_manager.h"
#include "framework/widgets/scroll_rect_snap.h"
#include "tests/framework/widgets/widget_fixtures.h"

namespace ZelkFramework {
namespace {

using engine::Vec2;
using engine::ui::RectTransform;

// The page strip of tests/fixtures/widgets/PageStrip.json in the screen stack's "UI"
// container, on a screen of the given size: four active pages and an inactive child; page 1
// holds a row of five cards (280 wide, every 300 units from x 150) across its middle.
struct Strip {
  Strip(int width, int height, float match = 0)
      : app(test::FixtureOptions(width, height)), ui(app.app()) {
    test::OverlayCanvas(match)->AddComponent<CanvasManager>();
    test::LoadLayout("widgets/PageStrip", CanvasManager::UIRectTrans()->gameObject());
    snap = ui.Find<ScrollRectSnap>("PageStrip/Holder");
    content = snap ? snap->content() : nullptr;
    if (snap) snap->OnScrollIndexChanged = [this](int page) { raised.push_back(page); };
    engine::ui::UpdateCanvases();
  }
  float HolderWidth() const { return engine::ui::RectOf(snap->gameObject())->rect().width; }
  float ContentX() const { return content->anchoredPosition().x; }
  RectTransform* RowContent() {
    return ui.Find<engine::ui::ScrollRect>("PageStrip/.../Row")->content();
  }
  // A drag in screen points whose content movement is exactly `by`: the first 20 points pass
  // the drag threshold, the rest move the content.
  void DragExactly(Vec2 from, float by) {
    float sign = by < 0 ? -1.0f : 1.0f;
    ui.TouchDown(from);
    app.Step();
    ui.TouchMove(from + Vec2{20 * sign, 0});
    app.Step();
    ui.TouchMove(from + Vec2{20 * sign + by, 0});
    app.Step();
    ui.TouchUp(from + Vec2{20 * sign + by, 0});
    app.Step();
  }

  engine::testing::TestApp app;
  engine::testing::UiHarness ui;
  ScrollRectSnap* snap = nullptr;
  RectTransform* content = nullptr;
  std::vector<int> raised;
};

TEST(ScrollRectSnap, InitSizesTheActivePagesAndShowsTheBeginPageAtOnce) {
  Strip s(1080, 1920);
  ASSERT_NE(s.snap, nullptr);
  s.snap->Init(1080, 1);
  EXPECT_EQ(s.snap->GetPageNum(), 4);
  EXPECT_FLOAT_EQ(s.content->rect().width, 4320);
  std::vector<Vec2> offsets = {{0, 0}, {-1080, 0}, {-2160, 0}, {-3240, 0}};
  EXPECT_EQ(s.snap->PositionOffsets(), offsets);
  EXPECT_EQ(s.raised, std::vector<int>{1});
  EXPECT_EQ(s.snap->CurrentIndex(), 1);
  EXPECT_FLOAT_EQ(s.ContentX(), -1080);
  s.app.Step();
  // The row the strip lays out puts page 3 (the fifth child) at 3 x 1080, past the inactive one.
  auto* page3 = s.ui.Find<RectTransform>("PageStrip/.../Page3");
  EXPECT_FLOAT_EQ(page3->rect().width, 1080);
  EXPECT_FLOAT_EQ(page3->anchoredPosition().x + page3->rect().x, 3240);
}

TEST(ScrollRectSnap, SwipesChangeThePageOnlyWhenBegunInAnEdgeBandOfTheContainer) {
  struct Case {
    int width, height;
    float startX;  // screen points
    float by;      // finger movement along x, screen points
    int page;      // shown after the release, from page 1
  } cases[] = {
      {1080, 1920, 108, 380, 0},   // 10%
      {1080, 1920, 972, -380, 2},  // 90%
      {1080, 1920, 540, -380, 1},  // 50%: the page's own controls keep it
      {1080, 1920, 540, 380, 1},
      // At half the size the bands are still 15% of the container: 60 points is 11%, 100
      // points 18.5% (though fewer than 15% of 1080 points), 486 points 90%.
      {540, 960, 60, 190, 0},
      {540, 960, 100, 190, 1},
      {540, 960, 486, -190, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " from " << c.startX);
    Strip s(c.width, c.height);
    s.snap->Init(s.HolderWidth(), 1);
    float y = 0.2f * static_cast<float>(c.height);  // below the row of cards
    s.ui.Drag({c.startX, y}, {c.startX + c.by, y}, 8);
    s.app.StepSeconds(0.3);
    EXPECT_EQ(s.snap->CurrentIndex(), c.page);
    EXPECT_FLOAT_EQ(s.ContentX(), s.snap->PositionOffsets()[static_cast<size_t>(c.page)].x);
  }
}

TEST(ScrollRectSnap, AReleaseMoreThan150UnitsAwayMovesOnePageAndStopsAtTheEnds) {
  struct Case {
    int begin;
    float startX;
    float by;
    int page;
  } cases[] = {
      {2, 50, 151, 1},    {2, 50, 149, 2}, {2, 1030, -151, 3},
      {2, 1030, -149, 2}, {0, 50, 400, 0},  // past the first page
      {3, 1030, -400, 3},                   // past the last
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.begin << " by " << c.by);
    Strip s(1080, 1920);
    s.snap->Init(1080, c.begin);
    s.DragExactly({c.startX, 300}, c.by);
    s.app.StepSeconds(0.3);
    EXPECT_EQ(s.snap->CurrentIndex(), c.page);
    EXPECT_FLOAT_EQ(s.ContentX(), -1080.0f * static_cast<float>(c.page));
    EXPECT_EQ(s.raised.back(), c.page);
  }
}

TEST(ScrollRectSnap, FocusOutsideThePagesChangesNothingButTheMovement) {
  Strip s(1080, 1920);
  s.snap->Init(1080, 1);
  s.snap->SetVelocity({500, 0});
  s.snap->Focus(4, true);
  EXPECT_EQ(s.snap->velocity(), (Vec2{0, 0}));
  s.snap->Focus(-1, false);
  s.app.StepSeconds(0.3);
  EXPECT_EQ(s.raised, std::vector<int>{1});
  EXPECT_EQ(s.snap->CurrentIndex(), 1);
  EXPECT_FLOAT_EQ(s.ContentX(), -1080);
}

TEST(ScrollRectSnap, WithoutACurrentPageAReleaseSnapsNowhere) {
  {
    // A begin page that matches no active page.
    Strip s(1080, 1920);
    s.snap->Init(1080, 7);
    EXPECT_TRUE(s.raised.empty());
    EXPECT_EQ(s.snap->CurrentIndex(), -1);
    s.DragExactly({1030, 300}, -300);
    s.app.StepSeconds(0.3);
    EXPECT_TRUE(s.raised.empty());
    EXPECT_LE(s.ContentX(), -299);  // where the drag left it (and its glide)
  }
  {
    // No active page at all.
    Strip s(1080, 1920);
    for (const char* page : {"Page0", "Page1", "Page2", "Page3"})
      s.ui.Find(std::string("PageStrip/.../") + page)->SetActive(false);
    s.snap->Init(1080, 0);
    EXPECT_EQ(s.snap->GetPageNum(), 0);
    EXPECT_EQ(s.snap->CurrentIndex(), -1);
    s.DragExactly({1030, 300}, -300);
    EXPECT_TRUE(s.raised.empty());
  }
}

TEST(ScrollRectSnap, AnEdgeSwipeOverARowOfCardsChangesThePageAndAMiddleOneScrollsTheRow) {
  Strip s(1080, 1920);
  s.snap->Init(1080, 1);
  // From 1000 points, over the fourth card: the strip takes the swipe from the row.
  s.ui.Drag({1000, 960}, {600, 960}, 8);
  s.app.StepSeconds(0.3);
  EXPECT_EQ(s.snap->CurrentIndex(), 2);
  EXPECT_FLOAT_EQ(s.RowContent()->anchoredPosition().x, 0);

  s.snap->Focus(1, false);
  s.ui.Drag({700, 960}, {400, 960}, 8);
  s.app.StepSeconds(0.3);
  EXPECT_EQ(s.snap->CurrentIndex(), 1);
  EXPECT_LT(s.RowContent()->anchoredPosition().x, -200);

  // An upward swipe in the band is not the strip's: it neither pages nor stops the others.
  s.ui.Drag({1000, 600}, {1000, 1000}, 8);
  s.app.StepSeconds(0.3);
  EXPECT_EQ(s.snap->CurrentIndex(), 1);
}

TEST(ScrollRectSnap, ADragBegunOnACardsButtonScrollsItsRowAndPressesNothing) {
  Strip s(1080, 1920);
  s.snap->Init(1080, 1);
  auto* button = s.ui.Find<engine::ui::Button>("PageStrip/.../Card1/ButtonPlay");
  auto* relay = s.ui.Find<ScrollButtonConflictManager>("PageStrip/.../Card1/ButtonPlay");
  ASSERT_TRUE(button && relay);
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });

  s.ui.TouchDown({450, 960});
  s.app.Step();
  EXPECT_TRUE(relay->isPointerDown());
  EXPECT_EQ(relay->ParentScroll(), s.ui.Find<engine::ui::ScrollRect>("PageStrip/.../Row"));
  for (float x : {430.0f, 380.0f, 300.0f}) {
    s.ui.TouchMove({x, 960});
    s.app.Step();
  }
  EXPECT_FALSE(relay->isPointerDown());  // the drag took the press
  s.ui.TouchUp({300, 960});
  s.app.Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_LT(s.RowContent()->anchoredPosition().x, -100);
  EXPECT_EQ(s.snap->CurrentIndex(), 1);

  s.ui.TapScreen(engine::testing::UiHarness::ScreenCenter(button->gameObject()));
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(relay->isPointerDown());
}

TEST(ScrollRectSnap, AWiderHolderLaysThePagesOutAgainAndKeepsThePage) {
  Strip s(1080, 1920, 1);  // the canvas matches the height, so its width follows the window
  s.snap->Init(s.HolderWidth(), 2);
  engine::Screen::SetSize(1440, 1920);
  s.app.Step();
  EXPECT_FLOAT_EQ(s.HolderWidth(), 1440);
  EXPECT_FLOAT_EQ(s.content->rect().width, 4 * 1440);
  EXPECT_FLOAT_EQ(s.ContentX(), -2 * 1440);
  EXPECT_EQ(s.snap->CurrentIndex(), 2);
  EXPECT_EQ(s.raised, std::vector<int>{2});  // the same page, not announced again
  // Paging goes on at the new size.
  s.ui.Drag({1400, 300}, {900, 300}, 8);
  s.app.StepSeconds(0.3);
  EXPECT_EQ(s.snap->CurrentIndex(), 3);
  EXPECT_FLOAT_EQ(s.ContentX(), -3 * 1440);
}

}  // namespace
}  // namespace ZelkFramework
