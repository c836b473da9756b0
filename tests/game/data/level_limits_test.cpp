// Level assets far beyond any real content are refused by the loader (logged), so neither a
// level start nor the content check spends minutes on them.
#include <gtest/gtest.h>

#include <fstream>

#include "data_test_support.h"
#include "engine/resources/content_limits.h"
#include "engine/testing/harness.h"
#include "game/data/levels/draw_level_config.h"

namespace {

using datatest::DataTest;

TEST_F(DataTest, DrawOutlinesBeyondTheLimitAreRefused) {
  engine::testing::LogCapture log;
  engine::testing::TempDir pack;
  std::filesystem::create_directories(pack.path() / "NewLevels/Draw");
  auto level = [&](const char* name, size_t hintPoints, size_t regionPoints) {
    auto j = *engine::json::Parse(R"({"type":"DrawLevelConfig","hintLength":1})");
    auto line = [](size_t n) {
      engine::json::Json a = engine::json::Json::array();
      for (size_t i = 0; i < n; ++i) a.push_back({{"x", i * 0.001}, {"y", 0}, {"z", 0}});
      return a;
    };
    j["hintLine"] = line(hintPoints);
    j["drawRegionLine"] = line(regionPoints);
    std::ofstream(pack.path() / "NewLevels/Draw" / (std::string(name) + ".json")) << j.dump();
  };
  const size_t cap = engine::Limits().outlinePoints;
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
  EXPECT_EQ(log.Count(spdlog::level::warn, "hintLine has 4097 points; at most 4096"), 1);
  EXPECT_EQ(log.Count(spdlog::level::warn, "drawRegionLine has 200000 points; at most 4096"), 1);
}

}  // namespace
