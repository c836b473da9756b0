// Level assets far beyond any real content are refused by the loader (logged), so neither a
// level start nor the content check spends minutes on them.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <string_view>

#include "data_test_support.h"
#include "engine/resources/content_limits.h"
#include "engine/testing/harness.h"
#include "game/data/levels/draw_level_config.h"
#include "game/data/levels/erase_level_config.h"

namespace {

using datatest::DataTest;

// Builds n points along the x axis, 0.001 apart, so 4097 points span only about 4.1 units. The
// points are distinct and the outline is small, which leaves the count as its one extreme
// property.
engine::json::Json Points(size_t n) {
  engine::json::Json a = engine::json::Json::array();
  for (size_t i = 0; i < n; ++i) a.push_back({{"x", i * 0.001}, {"y", 0}, {"z", 0}});
  return a;
}

TEST_F(DataTest, DrawOutlinesBeyondTheLimitAreRefused) {
  engine::testing::LogCapture log;
  engine::testing::TempDir pack;
  std::filesystem::create_directories(pack.path() / "NewLevels/Draw");
  // Writes one Draw level whose two outlines have the given sizes. The parsed text supplies the
  // type and hintLength, and the outlines are then set on it. The stream is a temporary, so the
  // file is flushed and closed when its statement ends, before the pack is put to use.
  auto level = [&](const char* name, size_t hintPoints, size_t regionPoints) {
    auto j = *engine::json::Parse(R"({"type":"DrawLevelConfig","hintLength":1})");
    j["hintLine"] = Points(hintPoints);
    j["drawRegionLine"] = Points(regionPoints);
    std::ofstream(pack.path() / "NewLevels/Draw" / (std::string(name) + ".json")) << j.dump();
  };
  const size_t cap = engine::Limits().outlinePoints;
  // The limit is inclusive: cap points load and cap + 1 do not. Each refused level has one long
  // outline and one of 10 points, so its warning can be tied to a single field.
  level("Draw_AtLimit", cap, cap);
  level("Draw_LongHint", cap + 1, 10);
  level("Draw_LongRegion", 10, 200000);
  UsePack(pack.path());

  EXPECT_NE(LoadLevelAsset("NewLevels/Draw/Draw_AtLimit").asset, nullptr);
  for (const char* name : {"Draw_LongHint", "Draw_LongRegion"}) {
    SCOPED_TRACE(name);
    LevelAssetLoad load = LoadLevelAsset(std::string("NewLevels/Draw/") + name);
    EXPECT_EQ(load.asset, nullptr);
    EXPECT_NE(load.error.find(name), std::string::npos) << load.error;
  }
  // These texts spell the numbers out, so they also pin outlinePoints at 4096, while the levels
  // above follow whatever the limit is. Each long level is loaded once and must warn once.
  EXPECT_EQ(log.Count(spdlog::level::warn, "hintLine has 4097 points; at most 4096"), 1);
  EXPECT_EQ(log.Count(spdlog::level::warn, "drawRegionLine has 200000 points; at most 4096"), 1);
}

// Every outline an Erase level reads is held to the same limit, its circles too.
TEST_F(DataTest, EraseOutlinesBeyondTheLimitAreRefused) {
  engine::testing::LogCapture log;
  engine::testing::TempDir pack;
  std::filesystem::create_directories(pack.path() / "NewLevels/Erase");
  const size_t cap = engine::Limits().outlinePoints;
  const char* outlines[] = {"hintLine", "drawRegionLine", "tutorialPath", "drawRegions"};
  // Writes an Erase level with all four outlines, where only longOne gets the given number of
  // points and the others get 3. Whatever refuses the level can then only be that outline.
  auto level = [&](const std::string& name, const char* longOne, size_t points) {
    auto j = *engine::json::Parse(R"({"type":"EraseLevelConfig","percent":100})");
    for (const char* outline : outlines) {
      // Going through string_view compares characters; two plain const char pointers would compare
      // addresses.
      const size_t n = outline == std::string_view(longOne) ? points : 3;
      // drawRegions is a list of circles, so its entries wrap each point as a Position with a
      // Radius, and the limit counts circles.
      if (outline == std::string_view("drawRegions")) {
        engine::json::Json circles = engine::json::Json::array();
        for (const auto& p : Points(n)) circles.push_back({{"Position", p}, {"Radius", 0.2}});
        j[outline] = circles;
      } else {
        j[outline] = Points(n);
      }
    }
    std::ofstream(pack.path() / "NewLevels/Erase" / (name + ".json")) << j.dump();
  };
  // Two files for each outline, one at the limit and one a single point over, make eight levels
  // with distinct names.
  for (const char* outline : outlines) {
    level(std::string("AtLimit_") + outline, outline, cap);
    level(std::string("Long_") + outline, outline, cap + 1);
  }
  UsePack(pack.path());

  for (const char* outline : outlines) {
    SCOPED_TRACE(outline);
    LevelAssetLoad at = LoadLevelAsset(std::string("NewLevels/Erase/AtLimit_") + outline);
    EXPECT_NE(at.asset, nullptr) << at.error;
    LevelAssetLoad beyond = LoadLevelAsset(std::string("NewLevels/Erase/Long_") + outline);
    EXPECT_EQ(beyond.asset, nullptr);
    EXPECT_NE(beyond.error.find(std::string("Long_") + outline), std::string::npos) << beyond.error;
    // The capture spans the whole loop, but the text names the outline, so each pass counts only
    // its own warning.
    EXPECT_EQ(
        log.Count(spdlog::level::warn,
                  fmt::format("Erase level: {} has {} points; at most {}", outline, cap + 1, cap)),
        1);
  }
}

}  // namespace
