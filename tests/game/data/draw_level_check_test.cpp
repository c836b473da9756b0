// The content validator's Draw rules on the shipped levels and on broken copies of one.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "data_test_support.h"
#include "game/data/levels/draw_level_config.h"

namespace {

using datatest::DataTest;

DrawLevelConfig ShippedLevel() {
  LevelAssetLoad load = LoadLevelAsset("NewLevels/Draw/Draw_01");
  EXPECT_NE(load.asset, nullptr) << load.error;
  auto* level = dynamic_cast<DrawLevelConfig*>(load.asset.get());
  return level ? *level : DrawLevelConfig{};
}

TEST_F(DataTest, DrawRulesNameWhatIsBroken) {
  ContentReport clean;
  CheckDrawLevelRecord(ShippedLevel(), clean);
  ASSERT_FALSE(clean.HasErrors());

  struct Case {
    const char* rule;
    std::function<void(DrawLevelConfig&)> breakIt;
  } cases[] = {
      {"draw-hint-length", [](DrawLevelConfig& l) { l.hintLength = 0; }},
      {"draw-hint-line", [](DrawLevelConfig& l) { l.hintLine.resize(1); }},
      {"draw-region", [](DrawLevelConfig& l) { l.drawRegionLine.resize(2); }},
      // One outline point pushed out: the region no longer holds the outline.
      {"draw-region", [](DrawLevelConfig& l) { l.hintLine[5].x += 3; }},
      // The hint shows the outline closed: half a loop closes across the region's gap.
      {"draw-region", [](DrawLevelConfig& l) { l.hintLine.resize(l.hintLine.size() / 2); }},
      // A box around the outline is won by scribbling in it.
      {"draw-scribble",
       [](DrawLevelConfig& l) {
         l.drawRegionLine = {{0.3f, -1.2f, 0}, {2.4f, -1.2f, 0}, {2.4f, 1.4f, 0}, {0.3f, 1.4f, 0}};
       }},
      // A segment that leaves the region between two points inside it.
      {"draw-region",
       [](DrawLevelConfig& l) {
         l.hintLine = {l.hintLine.front(), l.hintLine[l.hintLine.size() / 2], l.hintLine.front()};
       }},
      // Tracing the outline gives 25 % or 300 % of the reference.
      {"draw-winnable", [](DrawLevelConfig& l) { l.hintLength *= 4; }},
      {"draw-winnable", [](DrawLevelConfig& l) { l.hintLength /= 3; }},
      {"draw-winnable", [](DrawLevelConfig& l) { l.minPercent = l.maxPercent; }},
      {"draw-picture", [](DrawLevelConfig& l) { l.assetAndroid = "Pictures/Nothing/nothing"; }},
      {"draw-animation", [](DrawLevelConfig& l) { l.anim2 = "Draw_01_09"; }},
      {"draw-animation", [](DrawLevelConfig& l) { l.hasAnim3 = true; }},
  };
  for (const auto& c : cases) {
    DrawLevelConfig level = ShippedLevel();
    c.breakIt(level);
    ContentReport report;
    CheckDrawLevelRecord(level, report);
    EXPECT_TRUE(report.Broke(c.rule)) << c.rule;
  }
}

// Levels authored before the closed hint and the scribble checks: the cup's outline was an open
// C whose closing segment crosses the cup, and the door's knob was won by a dash or a zigzag.
TEST_F(DataTest, DrawRulesRefuseTheOldAuthoring) {
  UsePack(datatest::Fixture("draw_old"));
  struct Case {
    const char* path;
    const char* rule;
  } cases[] = {
      {"NewLevels/Draw/Draw_01", "draw-region"},
      {"NewLevels/Draw/Draw_05", "draw-scribble"},
  };
  for (const auto& c : cases) {
    LevelAssetLoad load = LoadLevelAsset(c.path);
    ASSERT_NE(load.asset, nullptr) << load.error;
    ContentReport report;
    CheckDrawLevelRecord(dynamic_cast<const DrawLevelConfig&>(*load.asset), report);
    EXPECT_TRUE(report.Broke(c.rule)) << c.path;
  }
}

// Coordinates no level has: the check ends at once and names the outline.
TEST_F(DataTest, DrawRulesEndOnAbsurdCoordinates) {
  for (float bad : {5e7f, 1e30f, std::numeric_limits<float>::quiet_NaN(),
                    std::numeric_limits<float>::infinity()}) {
    DrawLevelConfig level = ShippedLevel();
    level.hintLine[3].x = bad;
    ContentReport report;
    CheckDrawLevelRecord(level, report);
    EXPECT_TRUE(report.Broke("draw-hint-line")) << bad;
  }
}

TEST_F(DataTest, DrawAssetsAreLoadedByTheirType) {
  struct Case {
    const char* path;
    bool loads;
  } cases[] = {
      {"NewLevels/Draw/Draw_01", true},
      {"NewLevels/Draw/Draw_99", false},  // missing
      {"NewLevels/Xray/Xray_01", true},   // another kind, by its own type
      {"Data/ModeInfo", false},           // not a level folder
      {"", false},
  };
  for (const auto& c : cases) {
    LevelAssetLoad load = LoadLevelAsset(c.path);
    EXPECT_EQ(load.asset != nullptr, c.loads) << c.path << ": " << load.error;
    if (!c.loads) {
      EXPECT_FALSE(load.error.empty()) << c.path;
    }
  }
  LevelAssetLoad draw = LoadLevelAsset("NewLevels/Draw/Draw_01");
  ASSERT_NE(draw.asset, nullptr);
  EXPECT_EQ(draw.asset->name, "Draw_01");
  EXPECT_EQ(draw.asset->type, "DrawLevelConfig");
  EXPECT_EQ(dynamic_cast<DrawLevelConfig*>(draw.asset.get())->Anim3(), "Draw_01_03");
}

}  // namespace
