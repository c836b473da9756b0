// The content validator's Erase rules on the shipped levels and on broken copies of one, and
// the rub played as the game plays it.
#include <gtest/gtest.h>

#include <functional>

#include "data_test_support.h"
#include "game/data/content_report.h"
#include "game/data/levels/erase_level_config.h"
#include "game/data/levels/erase_rub.h"

namespace {

using datatest::DataTest;

// Returns a copy, so a case can break its level without touching the loaded asset. A failed load
// or another type gives a default level, after a recorded failure when nothing was loaded.
EraseLevelConfig ShippedLevel(const char* path = "NewLevels/Erase/Erase_01") {
  LevelAssetLoad load = LoadLevelAsset(path);
  EXPECT_NE(load.asset, nullptr) << load.error;
  auto* level = dynamic_cast<EraseLevelConfig*>(load.asset.get());
  return level ? *level : EraseLevelConfig{};
}

TEST_F(DataTest, EraseRulesNameWhatIsBroken) {
  // The unbroken level must raise no issue at all, warnings included; otherwise a rule reported
  // below could come from the level itself and not from the change made to it. The message is
  // streamed only on failure, so front() is not called on an empty list.
  ContentReport clean;
  CheckEraseLevelRecord(ShippedLevel(), clean, true);
  ASSERT_TRUE(clean.issues().empty()) << clean.issues().front().message;

  struct Case {
    const char* rule;
    std::function<void(EraseLevelConfig&)> breakIt;
  } cases[] = {
      {"erase-hint-line", [](EraseLevelConfig& l) { l.hintLine.resize(1); }},
      {"erase-region", [](EraseLevelConfig& l) { l.drawRegionLine.resize(2); }},
      {"erase-circle", [](EraseLevelConfig& l) { l.drawRegions[0].Radius = 0; }},
      {"erase-circle",
       [](EraseLevelConfig& l) {
         l.drawRegions[1].Position = {0, -4, 0};
       }},
      {"erase-percent", [](EraseLevelConfig& l) { l.percent = 101; }},
      {"erase-percent", [](EraseLevelConfig& l) { l.percent = -1; }},
      // The rub passes far outside the region, or stops before the last circle.
      {"erase-winnable",
       [](EraseLevelConfig& l) {
         l.tutorialPath[1] = {0, -4.5f, 0};
       }},
      {"erase-winnable", [](EraseLevelConfig& l) { l.tutorialPath.resize(2); }},
      // Two circles close enough that one tap touches both, with two needed of three.
      {"erase-tap",
       [](EraseLevelConfig& l) {
         l.percent = 60;
         l.drawRegions[1].Position = l.drawRegions[0].Position + engine::Vec3{0.3f, 0, 0};
       }},
      {"erase-tap", [](EraseLevelConfig& l) { l.drawRegions.resize(1); }},
      {"erase-fits-view", [](EraseLevelConfig& l) { l.drawRegionLine[0].x = 2.5f; }},
      {"erase-tutorial-path", [](EraseLevelConfig& l) { l.tutorialPath.resize(1); }},
      {"erase-picture", [](EraseLevelConfig& l) { l.assetAndroid = "Pictures/Nothing/nothing"; }},
      {"erase-animation", [](EraseLevelConfig& l) { l.anim2 = "Erase_01_09"; }},
      {"erase-animation", [](EraseLevelConfig& l) { l.hasAnim3 = true; }},
      {"erase-cover",
       [](EraseLevelConfig& l) {
         // The picture and both animation names change together; a new picture alone would stay
         // paired with names meant for another one.
         l.assetAndroid = "Pictures/Cup/cup";
         l.anim1 = "Draw_01_01";
         l.anim2 = "Draw_01_02";
       }},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh level, so changes do not add up. Only the named rule is looked
    // for, and a change may break others as well.
    EraseLevelConfig level = ShippedLevel();
    c.breakIt(level);
    ContentReport report;
    CheckEraseLevelRecord(level, report, true);
    EXPECT_TRUE(report.Broke(c.rule)) << c.rule;
  }
  // A short tutorial path only warns where the level does not teach by default.
  EraseLevelConfig level = ShippedLevel();
  level.tutorialPath.clear();
  ContentReport report;
  CheckEraseLevelRecord(level, report, false);
  // Without a severity, Broke asks about errors, so the same rule answers false here and true for
  // Warning.
  EXPECT_FALSE(report.Broke("erase-tutorial-path"));
  EXPECT_TRUE(report.Broke("erase-tutorial-path", ContentSeverity::Warning));
}

TEST_F(DataTest, EraseIdsAreClaimedOnce) {
  LevelAssetLoad first = LoadLevelAsset("NewLevels/Erase/Erase_01");
  LevelAssetLoad second = LoadLevelAsset("NewLevels/Erase/Erase_54");
  ASSERT_TRUE(first.asset && second.asset);
  std::map<int32_t, std::string> claimed;
  LevelCheckContext context;
  // Text terms play no part in this test, so each one is accepted.
  context.requireTerm = [](const std::string&, std::string_view) {};
  std::string claimant;
  // An empty answer means the id was free and now belongs to the claimant; otherwise the answer is
  // the path of the level that holds it. The claimant is captured by reference and must be set
  // before a check.
  context.claimId = [&](int32_t id) {
    auto [it, fresh] = claimed.try_emplace(id, claimant);
    return fresh ? std::string{} : it->second;
  };
  ContentReport report;
  claimant = first.asset->path;
  CheckEraseLevel(*first.asset, report, context);
  claimant = second.asset->path;
  CheckEraseLevel(*second.asset, report, context);
  EXPECT_FALSE(report.Broke("erase-id")) << "54 and 1 differ";
  // The claimant is still the second level, while the first level's id is held under its own path,
  // so this counts as a second claim.
  CheckEraseLevel(*first.asset, report, context);
  EXPECT_TRUE(report.Broke("erase-id"));
}

TEST(EraseRub, FollowsTheEasedHandAndTheRegion) {
  EraseLevelConfig level;
  // A region 4 wide and 2 high holds three small circles on its middle line, at x -1, 0 and 1. The
  // rub runs along that line from -1.5 to 1.5.
  level.drawRegionLine = {{-2, -1, 0}, {2, -1, 0}, {2, 1, 0}, {-2, 1, 0}};
  level.drawRegions = {{{-1, 0, 0}, 0.05f}, {{0, 0, 0}, 0.05f}, {{1, 0, 0}, 0.05f}};
  RubPlay slow = PlayRub({{-1.5f, 0, 0}, {1.5f, 0, 0}}, level);
  EXPECT_TRUE(slow.inside);
  EXPECT_EQ(slow.touched, (std::vector<size_t>{0, 1, 2}));
  // At 60 units a second the eraser lags a whole step behind each sampled point.
  RubOptions fast;
  // This moves the finger 1.5 units a step, to 0 and then 1.5, while the eraser covers half the
  // remaining way: from -1.5 to -0.75, then to 0.375. The nearest circle centre is 0.25 away,
  // beyond the radius of 0.05.
  fast.fingerSpeed = 60 * 1.5f;
  RubPlay quick = PlayRub({{-1.5f, 0, 0}, {1.5f, 0, 0}}, level, fast);
  EXPECT_EQ(quick.touched, std::vector<size_t>{}) << "tested at -0.75 and 0.375 only";
  // The last point lies at y 3, above the region's top edge at 1.
  RubPlay outside = PlayRub({{-1.5f, 0, 0}, {1.5f, 0, 0}, {1.5f, 3, 0}}, level);
  EXPECT_FALSE(outside.inside);
}

}  // namespace
