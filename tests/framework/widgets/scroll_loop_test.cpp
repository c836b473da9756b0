#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/testing/harness.h"
#include "engine/testing/ui_harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/widgets/scroll_loop.h"
#include "framework/widgets/scroll_loop_and_snap.h"
#include "tests/framework/widgets/widget_fixtures.h"

namespace ZelkFramework {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::ui::RectTransform;

using test::FixtureOptions;
using test::LoadLayout;

// A canvas point from the centre as a screen point (the fixtures' canvas has scale 1).
Vec2 At(float x, float y = 0) { return {540 + x, 960 + y}; }

// The five-item carousel of ScrollLoop.json, centred on item "3" with the default spacing.
class ScrollLoopTest : public ::testing::Test {
 protected:
  ScrollLoopTest() : app(FixtureOptions()), ui(app.app()) {}
  void SetUp() override {
    ASSERT_NE(LoadLayout("widgets/ScrollLoop"), nullptr);
    loop = ui.Find<ScrollLoop>("Carousel");
    ASSERT_NE(loop, nullptr);
    loop->OnFocusComplete = [this] { ++focused; };
    app.Step();
    loop->InitWithStartIndex(3);
  }
  RectTransform* Item(const std::string& name) {
    return ui.Find<RectTransform>("Carousel/" + name);
  }
  float X(const std::string& name) { return Item(name)->anchoredPosition().x; }

  engine::testing::TestApp app;
  engine::testing::UiHarness ui;
  ScrollLoop* loop = nullptr;
  int focused = 0;
};

TEST_F(ScrollLoopTest, InitScalesAndFadesEachItemByItsGroup) {
  EXPECT_EQ(loop->LeftGroup(), (std::vector<int>{2, 1}));
  EXPECT_EQ(loop->RightGroup(), (std::vector<int>{3, 4, 0}));
  EXPECT_FLOAT_EQ(loop->Limit, 300);
  struct Case {
    const char* item;
    float scale;  // right group over Limit2 (400), left group over Limit (300)
    float alpha;  // over Limit
  } cases[] = {{"3", 1, 1},
               {"4", 0.75f, 2 / 3.0f},
               {"0", 0.5f, 1 / 3.0f},
               {"2", 2 / 3.0f, 2 / 3.0f},
               {"1", 1 / 3.0f, 1 / 3.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    EXPECT_NEAR(Item(c.item)->localScale().x, c.scale, 1e-5);
    EXPECT_NEAR(Item(c.item)->GetComponent<engine::ui::CanvasGroup>()->alpha(), c.alpha, 1e-5);
  }
}

TEST_F(ScrollLoopTest, ItemsWrapPastTheLimitAndTakeTheirNewIndex) {
  loop->UpdatePosition({-140, 0});
  // "1" went from -200 past -300: it comes in on the right, 500 further on, as "6".
  ASSERT_EQ(Item("1"), nullptr);
  EXPECT_FLOAT_EQ(X("6"), 160);
  EXPECT_EQ(Item("6")->GetSiblingIndex(), 0);
  EXPECT_FLOAT_EQ(X("3"), -140);
  EXPECT_NEAR(Item("4")->localScale().x, 1 - 40 / 400.0f, 1e-5);
  EXPECT_EQ(loop->CurIndex2, Item("4")->GetSiblingIndex());  // nearest the centre: -40

  loop->UpdatePosition({160, 0});  // back past +300: "6" is "1" again, on the left
  EXPECT_EQ(Item("6"), nullptr);
  EXPECT_FLOAT_EQ(X("1"), -180);
}

TEST_F(ScrollLoopTest, ATapFocusesTheItemAndTheOthersFollow) {
  ui.TapScreen(At(100));
  app.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(X("4"), 0);
  EXPECT_FLOAT_EQ(X("3"), -100);
  EXPECT_FLOAT_EQ(X("0"), 100);
  EXPECT_EQ(loop->CurIndex, 4);
  EXPECT_EQ(focused, 1);
  EXPECT_FALSE(loop->IsFocusing);

  // A press that moves a few points before its release (too little for a drag) is no tap.
  ui.TouchDown(At(100));
  app.Step();
  ui.TouchMove(At(105));
  app.Step();
  ui.TouchUp(At(105));
  app.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(X("0"), 100);
  EXPECT_EQ(focused, 1);
}

TEST_F(ScrollLoopTest, ADragMovesTheItemsAndTheReleaseFocusesTheNearest) {
  ui.Drag(At(0), At(-150), 10);
  EXPECT_TRUE(loop->IsFocusing);
  EXPECT_EQ(loop->CurChoose.get(), Item("4"));  // at about -50 when released
  app.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(X("4"), 0);
  EXPECT_EQ(focused, 1);
}

TEST_F(ScrollLoopTest, NextAndBackWrapAroundTheItems) {
  loop->CurIndex = 4;
  loop->NextItemClick();
  EXPECT_EQ(loop->CurIndex, 0);
  EXPECT_EQ(loop->RealIndex, 1);
  app.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(X("0"), 0);
  loop->CurIndex = 0;
  loop->BackItemClick();
  loop->BackItemClick();  // while the first focus runs: counted, not moved
  EXPECT_EQ(loop->RealIndex, -1);
  EXPECT_EQ(loop->CurIndex, 3);
  app.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(X("4"), 0);
  EXPECT_EQ(focused, 2);
}

TEST(ScrollLoopBadContent, UnnumberedItemsCountByPositionAndAnEmptyCarouselStaysStill) {
  engine::testing::TestApp app(FixtureOptions());
  engine::testing::UiHarness ui(app.app());
  ASSERT_NE(LoadLayout("widgets/ScrollLoop"), nullptr);
  auto* loop = ui.Find<ScrollLoop>("Carousel");
  ui.Find("Carousel/1")->SetName("Star");
  loop->InitWithStartIndex(3);
  loop->UpdatePosition({-150, 0});
  loop->UpdatePosition({-150, 0});
  // "Star" (the second child) wrapped as 1 + 5; a warning said so, once.
  EXPECT_NE(ui.Find("Carousel/6"), nullptr);
  EXPECT_EQ(app.log().Count(spdlog::level::warn, "no index in its name"), 1);

  auto* empty =
      GameObject::Create<RectTransform>("Empty", ui.Find("Canvas"))->AddComponent<ScrollLoop>();
  empty->InitWithStartIndex(0);
  empty->NextItemClick();
  empty->BackItemClick();
  empty->FocusWithID();
  EXPECT_FALSE(empty->IsFocusing);
  EXPECT_EQ(app.log().Count(spdlog::level::warn, "has no items"), 1);
}

// The pager of ScrollLoopAndSnap.json: a 600 x 400 view with three page views "0".."2" for
// five pages, and next and previous buttons.
class PagerTest : public ::testing::Test {
 protected:
  PagerTest() : app(FixtureOptions()), ui(app.app()) {}
  void SetUp() override {
    ASSERT_NE(LoadLayout("widgets/ScrollLoopAndSnap"), nullptr);
    pager = ui.Find<ScrollLoopAndSnap>("Pager");
    ASSERT_NE(pager, nullptr);
    pager->OnChanged = [this](int page) { changed.push_back(page); };
    pager->OnStartChanged = [this](int page) { started.push_back(page); };
    app.Step();
    pager->Init(5);
  }
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (auto& c : pager->Content->gameObject()->children()) out.push_back(c->name());
    return out;
  }
  bool Shown(const char* button) { return ui.Find(button)->activeSelf(); }

  engine::testing::TestApp app;
  engine::testing::UiHarness ui;
  ScrollLoopAndSnap* pager = nullptr;
  std::vector<int> changed, started;
};

TEST_F(PagerTest, InitLaysOutThePagesAndTheButtonsFollowThePage) {
  EXPECT_FLOAT_EQ(pager->size, 400);
  EXPECT_FLOAT_EQ(pager->Content->rect().height, 2000);
  ASSERT_EQ(pager->Positions.size(), 5u);
  EXPECT_EQ(pager->Positions[4], (engine::Vec3{0, 1600, 0}));
  EXPECT_EQ(ui.Find<RectTransform>("Pager/Content/2")->anchoredPosition(), (Vec2{0, -800}));
  EXPECT_FALSE(Shown("PagerScreen/Previous"));
  EXPECT_TRUE(Shown("PagerScreen/Next"));

  pager->Focus(4, false, false, 0);
  EXPECT_EQ(pager->Content->anchoredPosition(), (Vec2{0, 1600}));
  EXPECT_TRUE(Shown("PagerScreen/Previous"));
  EXPECT_FALSE(Shown("PagerScreen/Next"));
  EXPECT_EQ(started, std::vector<int>{4});
  EXPECT_TRUE(changed.empty());  // placed at once: nothing to fill after a glide

  pager->Focus(5, true, false, 1);  // no such page
  pager->Focus(-1, true, false, -1);
  EXPECT_EQ(pager->oldIndex, 4);
  EXPECT_FALSE(pager->IsFocusing);
}

TEST_F(PagerTest, NextGlidesOnePageAndRecyclesTheViewLeftAbove) {
  ASSERT_TRUE(ui.Click("PagerScreen/Next"));
  EXPECT_TRUE(pager->IsFocusing);
  ASSERT_TRUE(ui.Click("PagerScreen/Next"));  // ignored while it glides
  app.StepSeconds(0.3);                       // 400 units at 1500 a second
  EXPECT_FALSE(pager->IsFocusing);
  EXPECT_TRUE(pager->scrollRect->enabled());
  EXPECT_EQ(pager->Content->anchoredPosition(), (Vec2{0, 400}));
  EXPECT_EQ(started, std::vector<int>{1});
  EXPECT_EQ(changed, (std::vector<int>{3, 1}));  // the recycled view's page, then the page shown
  EXPECT_EQ(Names(), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(ui.Find<RectTransform>("Pager/Content/3")->anchoredPosition(), (Vec2{0, -1200}));
  EXPECT_TRUE(Shown("PagerScreen/Previous"));
}

TEST_F(PagerTest, ViewsAreRecycledOnlyToPagesThatExist) {
  // At page 0 nothing lies before the first view.
  pager->CheckPosition(-1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"0", "1", "2"}));
  EXPECT_TRUE(changed.empty());
  // At the last page the views fill 2, 3 and 4, and none becomes page 5.
  pager->Focus(4, false, false, 0);
  app.Step();
  pager->CheckPosition(1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"2", "3", "4"}));
  EXPECT_EQ(changed, (std::vector<int>{3, 4}));
}

TEST_F(PagerTest, AFingerDragScrollsAndRecyclesAndCanCutAGlideShort) {
  ui.Drag(At(0, 100), At(0, 560), 10);
  EXPECT_NE(std::find(changed.begin(), changed.end(), 3), changed.end());
  std::vector<std::string> names = Names();
  EXPECT_EQ(std::find(names.begin(), names.end(), "0"), names.end());

  // A drag during a glide stops it and gives the scroll view back for this drag.
  pager->Focus(0, true, false, 0);
  app.Step();
  EXPECT_FALSE(pager->scrollRect->enabled());
  ui.Drag(At(0, 0), At(0, 200), 6);
  EXPECT_TRUE(pager->scrollRect->enabled());
  EXPECT_FALSE(pager->IsFocusing);
  EXPECT_FALSE(pager->IsDragging);
}

TEST(PagerBadContent, APagerWithoutPageViewsStaysStill) {
  engine::testing::TestApp app(FixtureOptions());
  engine::testing::UiHarness ui(app.app());
  ASSERT_NE(LoadLayout("widgets/ScrollLoopAndSnap"), nullptr);
  auto* pager = ui.Find<ScrollLoopAndSnap>("Pager");
  for (const char* page : {"0", "1", "2"})
    engine::Object::Destroy(ui.Find(std::string("Pager/Content/") + page));
  app.Step();
  pager->Init(5);
  EXPECT_EQ(app.log().Count(spdlog::level::warn, "has no page views"), 1);
  ASSERT_TRUE(ui.Click("PagerScreen/Next"));
  pager->CheckPosition(1);
  app.StepSeconds(0.3);
  EXPECT_FALSE(pager->IsFocusing);
  EXPECT_EQ(pager->oldIndex, 0);
}

}  // namespace
}  // namespace ZelkFramework
