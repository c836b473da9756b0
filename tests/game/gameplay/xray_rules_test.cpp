// The X-ray mode's rules as plain functions: the find's timing and sharing, the grab, the
// clamp, the hint hand's side and the drag limits.
#include <gtest/gtest.h>

#include <vector>

#include "game/data/levels/xray_level_rules.h"
#include "game/gameplay/modes/xray/xray_rules.h"

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kDt = 1.0f / 60;

// Frames until a scanner held still at `at` finds something; -1 within `frames`.
int FramesToFind(Vec2 at, int scannerId, std::vector<xray::FindItem> items, int frames = 200) {
  xray::FindCounter counter;
  for (int f = 1; f <= frames; ++f) {
    bool found = false;
    xray::FindPass(at, scannerId, kXrayDistanceFind, items, kDt, kXrayTimeCheck, counter,
                   [&](size_t) { found = true; });
    if (found) return f;
  }
  return -1;
}

TEST(XrayFind, FindsInTheFrameThatFirstPassesTheTimeAndOnlyForItsId) {
  struct Case {
    const char* what;
    Vec2 scanner;
    int scannerId;
    int expected;  // frames, -1 never
  };
  const xray::FindItem item{{1, 1}, 7, false};
  // 60 frames make exactly 1 s (not more): the 61st is the first past it.
  const Case cases[] = {
      {"matching id on the item", {1, 1}, 7, 61},
      {"matching id just inside reach", {1.25f, 1}, 7, 61},
      {"matching id just beyond reach", {1.31f, 1}, 7, -1},
      {"wrong id on the item", {1, 1}, 8, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FramesToFind(c.scanner, c.scannerId, {item}), c.expected) << c.what;
}

TEST(XrayFind, LeavingForOneFrameRestartsTheCount) {
  std::vector<xray::FindItem> items{{{0, 0}, 1, false}};
  xray::FindCounter counter;
  int finds = 0;
  auto pass = [&](Vec2 at) {
    xray::FindPass(at, 1, kXrayDistanceFind, items, kDt, kXrayTimeCheck, counter,
                   [&](size_t) { ++finds; });
  };
  for (int f = 0; f < 50; ++f) pass({0, 0});
  pass({2, 2});
  EXPECT_EQ(counter.count, 0);
  for (int f = 0; f < 60; ++f) pass({0, 0});
  EXPECT_EQ(finds, 0) << "the count started again after the frame away";
  pass({0, 0});
  EXPECT_EQ(finds, 1);
}

TEST(XrayFind, TwoItemsInReachShareOneCounter) {
  // Two matching items advance the one counter twice a pass: the first item is found after
  // about half the time, the second after the counter has restarted.
  std::vector<xray::FindItem> items{{{0, 0}, 1, false}, {{0.1f, 0}, 1, false}};
  xray::FindCounter counter;
  std::vector<std::pair<int, size_t>> finds;
  for (int f = 1; f <= 120 && finds.size() < 2; ++f)
    xray::FindPass({0.05f, 0}, 1, kXrayDistanceFind, items, kDt, kXrayTimeCheck, counter,
                   [&](size_t i) {
                     finds.push_back({f, i});
                     items[i].found = true;
                   });
  ASSERT_EQ(finds.size(), 2u);
  // 61 advances of 1/60 s, two a frame: the first item's advance in frame 31 passes the time.
  EXPECT_EQ(finds[0], (std::pair<int, size_t>{31, 0}));
  // The restarted counter then runs for the second item alone: its 61st advance is frame 91.
  EXPECT_EQ(finds[1], (std::pair<int, size_t>{91, 1}));
}

TEST(XrayGrab, JumpsToTheHandOffsetNearTheCentreAndKeepsTheOffsetFarOut) {
  const Vec3 hand{0.6f, 0.8f, 0};  // length 1, squared length 1
  const Vec3 scanner{2, 2, 0};
  struct Case {
    Vec3 finger;
    Vec3 target;  // where the scanner heads with the finger there
  };
  const Case cases[] = {
      {{1.8f, 2, 0}, {1.2f, 1.2f, 0}},  // left of the centre: finger - handOffset
      {{2.2f, 2, 0}, {2.8f, 2.8f, 0}},  // right of it: mirrored, finger + handOffset
      {{2, 2, 0}, {1.4f, 1.2f, 0}},     // level with it counts as left
      {{3.1f, 2, 0}, {2, 2, 0}},        // beyond the squared length: keeps the offset
  };
  for (const auto& c : cases) {
    xray::Grab g = xray::GrabAt(c.finger, scanner, hand);
    Vec3 t = xray::GrabTarget(g, c.finger, hand);
    EXPECT_NEAR(t.x, c.target.x, 1e-5f) << c.finger.x;
    EXPECT_NEAR(t.y, c.target.y, 1e-5f) << c.finger.x;
  }
  // The squared length, not the length: with an offset of length 2, a grab 3 units out jumps.
  EXPECT_FALSE(xray::GrabAt({5, 2, 0}, scanner, {2, 0, 0}).useOffset);
}

TEST(XrayClamp, StopsHalfAUnitInsideEveryEdge) {
  const float h = 5, aspect = 0.5f;  // view 5 wide, 10 high
  EXPECT_EQ(xray::ClampToView({9, 9}, {0, 0}, h, aspect), (Vec2{2, 4.5f}));
  EXPECT_EQ(xray::ClampToView({-9, -9}, {0, 0}, h, aspect), (Vec2{-2, -4.5f}));
  EXPECT_EQ(xray::ClampToView({1, 1}, {0, 0}, h, aspect), (Vec2{1, 1}));
  EXPECT_EQ(xray::ClampToView({9, 0}, {1, 0}, h, aspect), (Vec2{3, 0}));
}

TEST(XrayHintHand, StandsAtTheEdgeTheItemLiesBeyond) {
  const Vec3 screen{2.8f, 1.5f, 0};
  EXPECT_EQ(xray::HintHandSide(1, screen.x), xray::HandSide::None);
  EXPECT_EQ(xray::HintHandSide(3, screen.x), xray::HandSide::Right);
  EXPECT_EQ(xray::HintHandSide(-3, screen.x), xray::HandSide::Left);
  Vec3 right = xray::HintHandPosition(xray::HandSide::Right, screen);
  Vec3 left = xray::HintHandPosition(xray::HandSide::Left, screen);
  EXPECT_NEAR(right.x, 2.3f, 1e-5f);
  EXPECT_NEAR(left.x, -2.3f, 1e-5f);
  EXPECT_EQ(right.y, 1.5f);
  // Hidden only once the item is more than the margin inside.
  EXPECT_FALSE(xray::HintHandDone(2.3f, screen.x));
  EXPECT_TRUE(xray::HintHandDone(2.29f, screen.x));
  EXPECT_TRUE(xray::HintHandDone(-2.29f, screen.x));
}

TEST(XrayDrag, TheBoxStaysWithinItsLimits) {
  EXPECT_EQ(xray::DragX(5, 1, {-3, 0}), 0);
  EXPECT_EQ(xray::DragX(-5, 1, {-3, 0}), -3);
  EXPECT_EQ(xray::DragX(-1, 1, {-3, 0}), -2);
  // Limits the wrong way round still hold the box between them.
  EXPECT_EQ(xray::DragX(-9, 0, {0, -3}), -3);
}

TEST(XraySlots, NamesKeepTheFixedZeroAndTwoDigitLevels) {
  auto names = XraySlotNames(3, 0);
  EXPECT_EQ(names, (std::vector<std::string>{"Lv3_item_01", "Lv3_items_01", "LV3_item_01",
                                             "LV3_items_01", "Level_03/Lv3_item_01"}));
  EXPECT_EQ(XraySlotNames(12, 9).front(), "Lv12_item_010");
  EXPECT_EQ(XraySlotNames(12, 9).back(), "Level_12/Lv12_item_010");
}

TEST(XrayReach, AnItemIsReachableOnlyWithinTheScannersAreaOnEveryShape) {
  const XrayScreenShape narrow = XrayScreenShapes().front();
  EXPECT_TRUE(XrayItemReachable({0, 0}, narrow, {}));
  EXPECT_TRUE(XrayItemReachable({narrow.halfWidth - 0.5f + 0.29f, 0}, narrow, {}));
  EXPECT_FALSE(XrayItemReachable({narrow.halfWidth - 0.5f + 0.31f, 0}, narrow, {}));
  // A box dragged left by 3 brings an item 4 units right into reach.
  EXPECT_FALSE(XrayItemReachable({4, 0}, narrow, {}));
  EXPECT_TRUE(XrayItemReachable({4, 0}, narrow, {-3, 0}));
}

}  // namespace
