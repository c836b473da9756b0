// Which level a start plays, without a scene: the real index, the Story order, the asset, the
// mode that plays it, and why a level cannot be played.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/platform.h"
#include "engine/resources/resources.h"
#include "engine/testing/harness.h"
#include "game/data/chapter_config.h"
#include "game/data/levels/level_asset.h"
#include "game/data/mode_info.h"
#include "game/gameplay/level_resolution.h"
#include "game/gameplay/modes/mode_table.h"

namespace {

// Hand-built chapters go through ResolveLevel together with a Story order and the mode table read
// from the pack, and each row of a table states the indices, asset, error and warning that must
// come back. Nothing is started or drawn, so the result struct is the only thing examined. A
// second part passes an already loaded asset back in to see when it is reused.
ChapterConfigItem Chapter(GameMode mode, int levelStart, int levelCount) {
  ChapterConfigItem c;
  c.Mode = mode;
  c.LevelStart = static_cast<int16_t>(levelStart);
  c.LevelCount = static_cast<int16_t>(levelCount);
  return c;
}

TEST(LevelResolution, ChapterAndLevelGiveTheAssetAndItsMode) {
  // The shipped pack, whatever an earlier test of this process configured.
  engine::testing::TempDir dataDir;
  // Configure has to come before LoadRecord, which reads through the platform set up here; only
  // the data directory is changed from the defaults.
  engine::PlatformConfig config;
  config.dataDir = dataDir.path();
  engine::Platform::Configure(config);
  ModeInfo modes;
  ASSERT_TRUE(engine::Resources::LoadRecord("Data/ModeInfo", modes));
  const std::vector<int32_t> identity = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  struct Case {
    const char* what;
    ChapterConfigItem chapter;
    int level;
    std::vector<int32_t> order;
    // The real index is the chapter's start plus the level: start 2, level 1 gives 3. A Story
    // order then maps it to the asset index, so {1, 0, 2} turns real 0 into asset 1.
    int real, assetIndex;
    const char* asset;      // the asset's name; null when it cannot be played
    const char* errorPart;  // part of the error, when it cannot
    // An order that is merely too short falls back to the real index silently; an entry that
    // points outside the list, such as 99 or -1, falls back too but leaves a warning.
    bool warned;
  } cases[] = {
      {"a Draw chapter's second level", Chapter(GameMode::Draw, 2, 2), 1, identity, 3, 3, "Draw_04",
       nullptr, false},
      {"the Story order picks the asset",
       Chapter(GameMode::Story, 0, 5),
       0,
       {1, 0, 2},
       0,
       1,
       "Draw_02",
       nullptr,
       false},
      {"other modes ignore the Story order",
       Chapter(GameMode::Draw, 0, 2),
       0,
       {1, 0},
       0,
       0,
       "Draw_01",
       nullptr,
       false},
      {"beyond the order: the level's own index",
       Chapter(GameMode::Story, 0, 12),
       4,
       {0},
       4,
       4,
       "Draw_03",
       nullptr,
       false},
      {"an order entry outside the list",
       Chapter(GameMode::Story, 0, 5),
       1,
       {0, 99},
       1,
       1,
       "Draw_02",
       nullptr,
       true},
      {"a negative order entry",
       Chapter(GameMode::Story, 0, 5),
       1,
       {0, -1},
       1,
       1,
       "Draw_02",
       nullptr,
       true},
      {"an Erase level among the Story's", Chapter(GameMode::Story, 0, 5), 2, identity, 2, 2,
       "Erase_01", nullptr, false},
      {"an X-ray level among the Story's", Chapter(GameMode::Story, 0, 5), 3, identity, 3, 3,
       "Xray_01", nullptr, false},
      {"past the mode's list", Chapter(GameMode::Draw, 0, 2), 40, identity, 40, 40, nullptr,
       "no level asset at index 40", false},
      {"a mode without a level list", Chapter(GameMode::Hidden, 0, 2), 0, identity, 0, 0, nullptr,
       "no level asset", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LevelResolution r = ResolveLevel(c.chapter, c.level, c.order, modes);
    EXPECT_EQ(r.realLevelIndex, c.real);
    // The indices are checked for failing rows as well: level 40 still reports 40 for both,
    // although no asset is found there.
    EXPECT_EQ(r.assetIndex, c.assetIndex);
    EXPECT_EQ(r.warning.empty(), !c.warned) << r.warning;
    if (c.asset) {
      // A fatal check, since the lines below dereference the asset; a failure here also skips the
      // remaining rows.
      ASSERT_TRUE(r.ok()) << r.error;
      ASSERT_NE(r.asset, nullptr);
      EXPECT_EQ(r.asset->name, c.asset);
      ASSERT_NE(r.mode, nullptr);
      // The mode follows the asset's type rather than the chapter's mode, which matters for the
      // Erase and X-ray levels inside a Story chapter.
      EXPECT_EQ(r.mode->assetType, r.asset->type);
    } else {
      EXPECT_FALSE(r.ok());
      EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
      EXPECT_EQ(r.asset, nullptr);
    }
  }

  // An asset read ahead stands in for its own path only.
  const ChapterConfigItem draw = Chapter(GameMode::Draw, 0, 2);
  std::shared_ptr<LevelAsset> ahead = ResolveLevel(draw, 0, identity, modes).asset;
  ASSERT_NE(ahead, nullptr);
  // Comparing pointers shows that the very object passed in is returned, not an equal one loaded
  // again.
  EXPECT_EQ(ResolveLevel(draw, 0, identity, modes, ahead).asset, ahead);
  LevelResolution other = ResolveLevel(draw, 1, identity, modes, ahead);
  ASSERT_NE(other.asset, nullptr);
  EXPECT_EQ(other.asset->name, "Draw_02");
}

}  // namespace
