// X-ray level records: how they read, and the content validator's rules on broken copies of a
// small level.
#include <gtest/gtest.h>

#include <functional>

#include "data_test_support.h"
#include "game/data/content_report.h"
#include "game/data/levels/xray_level_config.h"

namespace {

using datatest::DataTest;

// Two items of different ids, each with its scanner low on the screen, its square and outline.
XrayLevelConfig SmallLevel() {
  XrayLevelConfig l;
  l.name = "Xray_test";
  l.id = 1;
  l.assetAndroid = "Pictures/Cup/cup";
  l.anim1 = "idle";
  l.anim2 = "end_2";
  l.handOffset = {0.4f, 0.4f, 0};
  // Each scanner carries the id of the item it belongs to: id 1 on the left, id 2 on the right.
  l.scannerInfos = {{1, {-1, -2.2f, 0}, {1, 1, 1}}, {2, {1, -2.2f, 0}, {1, 1, 1}}};
  l.itemInfos = {{1, "Pictures/Cup/handle", {-1, 1, 0}}, {2, "Pictures/Cup/steam", {1, 1.5f, 0}}};
  // Three points are enough for an outline; a case below cuts one to two points and breaks the
  // rule.
  const std::vector<engine::Vec3> ring = {{-0.4f, 0, 0}, {0, 0.4f, 0}, {0.4f, 0, 0}};
  // The outlines and the squares are lists parallel to the items, one entry for each item.
  // Dropping the last entry of either list breaks its rule.
  l.hintLines = {{ring, 0, 0}, {ring, 0, 0}};
  // A height of 2.4 is close to the upper limit: a case below raises one square to 2.5 and is
  // refused.
  l.squarePosList = {{-0.6f, 2.4f, 0}, {0.6f, 2.4f, 0}};
  return l;
}

TEST_F(DataTest, XrayRulesNameWhatIsBroken) {
  const char* const kRules[] = {"xray-kind",        "xray-scanner", "xray-hint-line",
                                "xray-square",      "xray-reach",   "xray-search",
                                "xray-item-sprite", "xray-tap",     "xray-drag"};
  ContentReport clean;
  CheckXrayLevelRecord(SmallLevel(), clean);
  // Asks rule by rule instead of for any error, so the small level only has to satisfy the rules
  // that are tested here.
  for (const char* rule : kRules) ASSERT_FALSE(clean.Broke(rule)) << rule;

  struct Case {
    const char* rule;
    std::function<void(XrayLevelConfig&)> breakIt;
  } cases[] = {
      {"xray-kind", [](XrayLevelConfig& l) { l.xrayGameplay = static_cast<XRayGameplay>(7); }},
      {"xray-scanner", [](XrayLevelConfig& l) { l.scannerInfos.clear(); }},
      {"xray-scanner", [](XrayLevelConfig& l) { l.scannerInfos[1].id = 1; }},
      // Bone: two items of one id need two scanners of it.
      {"xray-scanner",
       [](XrayLevelConfig& l) {
         // After these edits the items have ids 1 and 1 and the scanners 1 and 3, which leaves a
         // single scanner of id 1 for two items.
         l.xrayGameplay = XRayGameplay::Bone;
         l.itemInfos[1].id = 1;
         l.scannerInfos[1].id = 3;
       }},
      {"xray-hint-line", [](XrayLevelConfig& l) { l.hintLines.pop_back(); }},
      {"xray-hint-line", [](XrayLevelConfig& l) { l.hintLines[0].HintLine.resize(2); }},
      {"xray-square", [](XrayLevelConfig& l) { l.squarePosList.pop_back(); }},
      // Under the bottom buttons, under the task line, past the edge of a 9:21 screen only.
      {"xray-square", [](XrayLevelConfig& l) { l.squarePosList[0].y = -3; }},
      {"xray-square", [](XrayLevelConfig& l) { l.squarePosList[1].y = 2.5f; }},
      {"xray-square", [](XrayLevelConfig& l) { l.squarePosList[1].x = 1.9f; }},
      {"xray-reach", [](XrayLevelConfig& l) { l.itemInfos[0].Position.x = 3.5f; }},
      {"xray-reach", [](XrayLevelConfig& l) { l.itemInfos[0].Position.y = 4; }},
      {"xray-search",
       [](XrayLevelConfig& l) {
         // The item's own scanner starts at (-1, -2.2), so the item lies only 0.1 away from it
         // before the player has moved anything.
         l.itemInfos[0].Position = {-1.1f, -2.2f, 0};
       }},
      {"xray-item-sprite", [](XrayLevelConfig& l) { l.itemInfos[1].Image = "Pictures/Cup/none"; }},
      {"xray-tap",
       [](XrayLevelConfig& l) {
         // One side of zero is enough to break the rule: the box is 1 high but has no width.
         l.xrayGameplay = XRayGameplay::Tap;
         l.tapBoxSize = {0, 1};
       }},
      {"xray-drag",
       [](XrayLevelConfig& l) {
         // The range from 1 to 3 leaves out 0, and the end position 9 lies beyond its upper limit.
         l.xrayGameplay = XRayGameplay::Drag;
         l.skeletonDragLimit = {1, 3};
         l.skeletonPosXEnd = 9;
       }},
      {"xray-drag",
       [](XrayLevelConfig& l) {
         // This range reaches left, from -3 to 0, while the end position 1 lies to the right of
         // it.
         l.xrayGameplay = XRayGameplay::Drag;
         l.skeletonDragLimit = {-3, 0};
         l.skeletonPosXEnd = 1;
       }},
  };
  for (const auto& c : cases) {
    // Each case gets its own copy and its own report, so neither edits nor findings carry over to
    // the next one.
    XrayLevelConfig level = SmallLevel();
    c.breakIt(level);
    ContentReport report;
    CheckXrayLevelRecord(level, report);
    EXPECT_TRUE(report.Broke(c.rule)) << c.rule;
  }
  // Bone levels need no squares.
  XrayLevelConfig bone = SmallLevel();
  // With the kind of the small level, losing one of the two squares already breaks this rule; here
  // both are gone.
  bone.xrayGameplay = XRayGameplay::Bone;
  bone.squarePosList.clear();
  ContentReport boneReport;
  CheckXrayLevelRecord(bone, boneReport);
  EXPECT_FALSE(boneReport.Broke("xray-square"));
}

TEST_F(DataTest, XrayRecordsReadInTheirOrderAndRefuseAnUnknownKind) {
  // The text leaves out isNormalScan, tapBoxSize and the scanner's scale on purpose, so the checks
  // below can see their defaults.
  const char* text = R"({"type": "XrayLevelConfig", "id": 4, "anim2": "Xray_04_02",
    "xrayGameplay": 2, "skeletonDragLimit": {"x": -3, "y": 0}, "skeletonPosXEnd": -9,
    "scannerInfos": [{"id": 1, "position": {"x": 0, "y": -2, "z": 0}}],
    "itemInfos": [{"id": 1, "Image": "Pictures/Cup/handle", "Position": {"x": 3, "y": 1, "z": 0}}],
    "hintLines": [{"HintLine": [{"x": 0, "y": 0, "z": 0}], "StartIndex": 0, "EndIndex": 0}]})";
  auto j = engine::json::Parse(text);
  ASSERT_TRUE(j);
  auto asset = ParseXrayLevel(*j);
  ASSERT_NE(asset, nullptr);
  const auto& level = static_cast<const XrayLevelConfig&>(*asset);
  EXPECT_EQ(level.xrayGameplay, XRayGameplay::Drag);
  EXPECT_EQ(level.skeletonDragLimit, (engine::Vec2{-3, 0}));
  EXPECT_TRUE(level.isNormalScan) << "the default holds when the field is absent";
  EXPECT_EQ(level.tapBoxSize, (engine::Vec2{1, 1}));
  // Unlike an index in brackets, at throws when the list is empty, so a list that was not read
  // fails the test instead of reading past its end.
  EXPECT_EQ(level.scannerInfos.at(0).scale, (engine::Vec3{1, 1, 1}));
  EXPECT_EQ(level.itemInfos.at(0).Position.x, 3);
  // Neither of these two names stands in the text; the record builds them with a two-digit number
  // at the end.
  EXPECT_EQ(level.GetAnim3(), "Xray_04_03");
  EXPECT_EQ(level.GetAnimX(4), "Xray_04_04");

  // One value above the known kinds and one below. An enum can hold such a number after a cast, as
  // the xray-kind case above shows with 7, so the parser has to test the number itself.
  for (const char* kind : {"4", "-1"}) {
    auto bad = engine::json::Parse(std::string(R"({"type": "XrayLevelConfig", "xrayGameplay": )") +
                                   kind + "}");
    ASSERT_TRUE(bad);
    EXPECT_EQ(ParseXrayLevel(*bad), nullptr) << kind;
  }
}

}  // namespace
