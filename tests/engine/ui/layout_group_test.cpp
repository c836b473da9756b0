/*
 * Checks where layout groups put their children and when they lay them out again. A table of cases
 * sets up a row, column or grid on a 400 x 200 parent, adds children, calls RebuildLayout and
 * reads the result through Placed. The second test uses a row with a size fitter to show that
 * inactive and ignored children take no room, and that a rebuild puts a moved card back after the
 * set of cards has changed, but not before.
 */
#include <gtest/gtest.h>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_update.h"
#include "tests/engine/ui/ui_test_util.h"

namespace engine::ui {
namespace {

// The children's rectangles in the parent's space, as (x, y, width, height) from the
// parent's top-left corner, y down (how layouts are read).
std::vector<Rect> Placed(GameObject* parent) {
  // Corners 0, 1 and 2 are bottom-left, top-left and top-right. In a 400 x 200 parent centred on
  // the origin, a child whose top-left corner is at (-190, 95) reads as x = -190 + 200 = 10 and y
  // = 100 - 95 = 5.
  std::vector<Rect> out;
  Rect pr = RectOf(parent)->rect();
  for (auto& child : parent->children()) {
    auto c = RectOf(child.get())->GetWorldCorners();  // the parent sits at the origin, unscaled
    out.push_back({c[0].x - pr.x, pr.yMax() - c[1].y, c[2].x - c[0].x, c[1].y - c[0].y});
  }
  return out;
}

struct GroupCase {
  const char* name;
  std::function<void(GameObject*)> setup;  // adds the group to a 400 x 200 parent
  // Sizes the children are created with. A group that controls a dimension overwrites it, which is
  // how {1, 1} can end as 180 x 180.
  std::vector<Vec2> childSizes;
  std::vector<Rect> expect;
};

TEST(LayoutGroup, PlacesChildren) {
  const GroupCase cases[] = {
      {"row: padding, spacing, upper left",
       [](GameObject* p) {
         auto* g = p->AddComponent<HorizontalLayoutGroup>();
         // Padding is given as left, right, top, bottom. The second child starts at x = 10 + 50 +
         // 20 = 80.
         g->SetPadding({10, 0, 5, 0});
         g->SetSpacing(20);
         g->SetChildControlSize(false, false);
         g->SetChildForceExpand(false, false);
       },
       {{50, 40}, {60, 30}},
       {{10, 5, 50, 40}, {80, 5, 60, 30}}},
      {"row: middle center alignment",
       [](GameObject* p) {
         auto* g = p->AddComponent<HorizontalLayoutGroup>();
         // The row is 100 + 10 + 100 = 210 wide, so it starts at (400 - 210) / 2 = 95. Heights are
         // centred one by one: (200 - 40) / 2 = 80 and (200 - 80) / 2 = 60.
         g->SetChildAlignment(TextAnchor::MiddleCenter);
         g->SetSpacing(10);
         g->SetChildControlSize(false, false);
         g->SetChildForceExpand(false, false);
       },
       {{100, 40}, {100, 80}},
       {{95, 80, 100, 40}, {205, 60, 100, 80}}},
      {"row: controlled and expanded share the width",
       [](GameObject* p) {
         auto* g = p->AddComponent<HorizontalLayoutGroup>();
         // Size control and expansion stay at their defaults here. The width left for two children
         // is 400 - 20 padding - 20 spacing = 360, so 180 for either one.
         g->SetPadding({10, 10, 10, 10});
         g->SetSpacing(20);
       },
       {{1, 1}, {1, 1}},
       {{10, 10, 180, 180}, {210, 10, 180, 180}}},
      {"column: control width only, lower right",
       [](GameObject* p) {
         auto* g = p->AddComponent<VerticalLayoutGroup>();
         // The children keep their heights, 120 together, so the column starts at 200 - 120 = 80
         // to end at the bottom edge.
         g->SetChildAlignment(TextAnchor::LowerRight);
         g->SetChildControlSize(true, false);
         g->SetChildForceExpand(true, false);
       },
       {{10, 50}, {10, 70}},
       {{0, 80, 400, 50}, {0, 130, 400, 70}}},
      {"grid: two columns from the upper left",
       [](GameObject* p) {
         auto* g = p->AddComponent<GridLayoutGroup>();
         g->SetCellSize({100, 50});
         // The second column starts at 100 + 10 = 110 and the second row at 50 + 20 = 70.
         g->SetSpacing({10, 20});
         g->SetConstraint(GridConstraint::FixedColumnCount, 2);
       },
       {{1, 1}, {1, 1}, {1, 1}},
       {{0, 0, 100, 50}, {110, 0, 100, 50}, {0, 70, 100, 50}}},
      {"grid: flexible, centred",
       [](GameObject* p) {
         auto* g = p->AddComponent<GridLayoutGroup>();
         // Three cells of 120 fit into 400 and leave 40, so the columns start at 20. The fourth
         // cell wraps and lines up with the first column instead of being centred alone.
         g->SetCellSize({120, 90});
         g->SetChildAlignment(TextAnchor::UpperCenter);
       },
       {{1, 1}, {1, 1}, {1, 1}, {1, 1}},
       {{20, 0, 120, 90}, {140, 0, 120, 90}, {260, 0, 120, 90}, {20, 90, 120, 90}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    App app;
    GameObject* parent = GameObject::Create<RectTransform>("parent");
    RectOf(parent)->SetSizeDelta({400, 200});
    c.setup(parent);
    for (size_t i = 0; i < c.childSizes.size(); ++i)
      test::MakeRect("c" + std::to_string(i), parent, {0, 0}, c.childSizes[i]);
    RebuildLayout(parent);
    auto got = Placed(parent);
    // A wrong count ends the test here, because the loop below uses the same index for both lists.
    ASSERT_EQ(got.size(), c.expect.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x, c.expect[i].x, 1e-3) << "child " << i;
      EXPECT_NEAR(got[i].y, c.expect[i].y, 1e-3) << "child " << i;
      EXPECT_NEAR(got[i].width, c.expect[i].width, 1e-3) << "child " << i;
      EXPECT_NEAR(got[i].height, c.expect[i].height, 1e-3) << "child " << i;
    }
  }
}

TEST(LayoutGroup, RowWithFitterGrowsWithItsCardsAndLeavesMovedCardsAlone) {
  App app;
  GameObject* row = GameObject::Create<RectTransform>("row");
  auto* g = row->AddComponent<HorizontalLayoutGroup>();
  g->SetSpacing(10);
  g->SetPadding({20, 20, 0, 0});
  g->SetChildControlSize(false, false);
  g->SetChildForceExpand(false, false);
  row->AddComponent<ContentSizeFitter>()->horizontalFit = FitMode::PreferredSize;
  for (int i = 0; i < 3; ++i) test::MakeRect("card" + std::to_string(i), row, {0, 0}, {100, 100});
  GameObject* hidden = test::MakeRect("hidden", row, {0, 0}, {100, 100});
  hidden->SetActive(false);
  test::MakeRect("ignored", row, {0, 0}, {100, 100})->AddComponent<LayoutElement>()->ignoreLayout =
      true;
  RebuildLayout(row);
  // The hidden and the ignored object add neither width nor spacing: 20 + 300 + 20 + 20 = 360.
  EXPECT_NEAR(RectOf(row)->rect().width, 20 + 3 * 100 + 2 * 10 + 20, 1e-3);

  // A tween moving a card is not undone while nothing the layout depends on changes...
  auto* card1 = RectOf(row->GetChild(1));
  Vec2 placed = card1->anchoredPosition();
  card1->SetAnchoredPosition(placed + Vec2{0, 30});
  RebuildLayout(row);
  EXPECT_EQ(card1->anchoredPosition(), (placed + Vec2{0, 30}));
  // ...and a new card, or a card shown again, lays the row out afresh.
  hidden->SetActive(true);
  RebuildLayout(row);
  // The shown card comes after the first three, so card1's place is the one saved earlier and its
  // move by 30 is undone.
  EXPECT_EQ(card1->anchoredPosition(), placed);
  EXPECT_NEAR(RectOf(row)->rect().width, 20 + 4 * 100 + 3 * 10 + 20, 1e-3);
  // Sibling order is the order of the row.
  row->GetChild(3)->SetAsFirstSibling();
  // The object just made first was the last card in the row, so without a new layout its x would
  // still be the larger one.
  RebuildLayout(row);
  EXPECT_LT(RectOf(row->GetChild(0))->anchoredPosition().x,
            RectOf(row->GetChild(1))->anchoredPosition().x);
}

}  // namespace
}  // namespace engine::ui
