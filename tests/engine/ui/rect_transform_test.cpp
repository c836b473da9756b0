/*
 * Checks how anchors, pivot, anchored position and size delta together give a rectangle, and how
 * it follows a resized parent. The parents are centred on the origin and unscaled, so world
 * corners can be compared directly with numbers in the parent's space, where y points up.
 */
#include <gtest/gtest.h>

#include "engine/core/app.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {
namespace {

struct RectCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
  Rect expectInParent;  // the child's rectangle in the parent's local space
};

// In "half anchors, pivot 0.25" the anchors lie at x -100 and 100, so the width is 200 + 0. The
// pivot's reference point is -100 + 0.25 * 200 = -50, the anchored 5 makes it -45, and the left
// edge is -45 - 0.25 * 200 = -95.
TEST(RectTransform, AnchorsAndPivotsPlaceTheRectangle) {
  App app;
  // Parent 400 x 200 centred on its pivot.
  const RectCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
      {"bottom-left pivot 0", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {-190, -80, 100, 50}},
      {"top-right pivot 1", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {90, 30, 100, 50}},
      {"stretch with insets",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {0, 0},
       {-20, -40},
       {-190, -80, 380, 160}},
      {"stretch x, top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {-200, 70, 400, 30}},
      {"half anchors, pivot 0.25",
       {0.25f, 0.5f},
       {0.75f, 0.5f},
       {0.25f, 0.5f},
       {5, 0},
       {0, 10},
       {-95, -5, 200, 10}},
  };
  auto* parent = GameObject::Create<RectTransform>("parent");
  auto* prt = RectOf(parent);
  prt->SetSizeDelta({400, 200});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* go = GameObject::Create<RectTransform>("child", parent);
    auto* rt = RectOf(go);
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchored);
    // Corner 0 is the bottom-left and corner 2 the top-right, so these two fix the whole unrotated
    // rectangle.
    auto corners = rt->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, c.expectInParent.x, 1e-3);
    EXPECT_NEAR(corners[0].y, c.expectInParent.y, 1e-3);
    EXPECT_NEAR(corners[2].x, c.expectInParent.xMax(), 1e-3);
    EXPECT_NEAR(corners[2].y, c.expectInParent.yMax(), 1e-3);
    Object::Destroy(go);
  }
}

TEST(RectTransform, ParentResizeKeepsAnchoringAndOffsetsRoundTrip) {
  App app;
  auto* parent = GameObject::Create<RectTransform>("parent");
  RectOf(parent)->SetSizeDelta({400, 200});
  auto* rt = RectOf(GameObject::Create<RectTransform>("child", parent));
  rt->SetAnchors({1, 0}, {1, 0});
  rt->SetPivot({1, 0});
  rt->SetSizeDelta({50, 50});
  rt->SetAnchoredPosition({-10, 10});
  // The right anchor moves from x 200 to 400 while the anchored offset of -10 is kept, giving 390.
  RectOf(parent)->SetSizeDelta({800, 200});
  // Still 10 from the right edge of the wider parent.
  EXPECT_NEAR(rt->GetWorldCorners()[2].x, 390, 1e-3);
  // A plain transform move is taken up as an anchored position (from the bottom-right anchor).
  rt->SetLocalPosition({7, 8, 0});
  // The anchor is at (400, -100) in the 800 x 200 parent, so (7, 8) is (-393, 108) from it.
  EXPECT_EQ(rt->anchoredPosition(), (Vec2{7 - 400, 8 + 100}));

  // Offsets of a stretched rectangle: insets from the parent's edges.
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  EXPECT_NEAR(rt->rect().width, 800 - 40, 1e-3);
  EXPECT_NEAR(rt->rect().height, 200 - 60, 1e-3);
  // Read after both offsets were set, so this also shows that SetOffsetMax left the minimum alone.
  EXPECT_NEAR(rt->offsetMin().x, 10, 1e-3);
  EXPECT_NEAR(rt->offsetMax().y, -40, 1e-3);
  EXPECT_NEAR(rt->GetWorldCorners()[0].x, -400 + 10, 1e-3);

  // Filling the parent drops the insets set above.
  rt->SetFullScreen();
  EXPECT_EQ(rt->rect().size(), (Vec2{800, 200}));
}

}  // namespace
}  // namespace engine::ui
