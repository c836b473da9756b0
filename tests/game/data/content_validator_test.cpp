/*
 * Runs the content validator over the shipped pack, a deliberately broken fixture pack and a small
 * pack written on the spot, and checks the issues it reports by rule, severity and message.
 * ValidateContent is given no path: it reads the pack in use, so UsePack has to be called first.
 * Two tests go on to build the catalogue with LoadConfig and then PrepareChapterData, showing what
 * the game gets from a good pack and from a broken one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "data_test_support.h"
#include "engine/testing/harness.h"
#include "game/data/content_validator.h"

namespace {

using datatest::DataTest;

// Gives one line per issue, such as "error [icons] ..." for a failure message. The brackets round
// the conditional are needed, because + binds tighter than ?: and would otherwise join the rule
// and message to the warning branch alone.
std::string Describe(const ContentReport& report) {
  std::string out;
  for (const auto& i : report.issues())
    out += (i.severity == ContentSeverity::Error ? "error [" : "warning [") + i.rule + "] " +
           i.message + "\n";
  return out;
}

TEST_F(DataTest, ShippedPackPasses) {
  // Called without options, so the validator's own defaults decide which level kinds must be
  // present.
  ContentReport report = ValidateContent();
  EXPECT_FALSE(report.HasErrors()) << Describe(report);
  // What may still be missing is art and levels authored with their modes.
  for (const auto& i : report.issues())
    EXPECT_TRUE(i.rule == "sprite" || i.rule == "level-asset") << i.rule << ": " << i.message;
}

TEST_F(DataTest, ShippedPackBuildsTheCatalogue) {
  data->SetData("");
  GlobalInfo::LoadConfig();
  GlobalInfo::PrepareChapterData();
  EXPECT_EQ(GlobalInfo::CustomChapterConfig_NewGame.size(), 7u);
  EXPECT_EQ(GlobalInfo::CustomChapterConfig_Recommend.size(), 6u);
  const ChapterConfigItem* first = GlobalInfo::GetChapterByModeAndLevel(GameMode::Story, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ChapterKey, "Story1");
  const ModeInfoItem* story = GlobalInfo::ModeInfo.GetMode(GameMode::Story);
  ASSERT_NE(story, nullptr);
  // A story level resolves to a level file of another mode, here the first two Draw levels.
  EXPECT_EQ(story->GetLevelPath(0), "NewLevels/Draw/Draw_01");
  EXPECT_EQ(story->GetLevelPath(1), "NewLevels/Draw/Draw_02");
  for (const auto& [key, name] : {std::pair{"Draw2", "Make its through"},
                                  {"EraseMaster2", "Do the trick"},
                                  {"Xray3", "Reveal summer"}}) {
    // Key and name must match on the same chapter. Progress is saved under the hash of the name,
    // so changing one of these names would cut players off from what they have done.
    bool found = false;
    for (auto* c : GlobalInfo::AllChapterItems)
      found |= c->ChapterKey == key && c->ChapterName == name;
    EXPECT_TRUE(found) << key;
  }
  EXPECT_EQ(GlobalInfo::FloorShopItemTheme.themes.size(), 3u);
  EXPECT_FALSE(GlobalInfo::FloorConfigs.floors.empty());
}

TEST_F(DataTest, BadPackNamesEveryBrokenRule) {
  UsePack(datatest::Fixture("content_bad"));
  // No kind required, so that missing levels of every kind only warn.
  ContentReport report = ValidateContent(ContentValidatorOptions{});
  // Each rule here needs at least one breach in the fixture pack. A new rule is covered only once
  // it is listed here and the pack breaks it.
  const char* rules[] = {
      "chapter-file",
      "chapter-mode",
      "chapter-name-unique",
      "chapter-files",
      "chapter-count",
      "chapter-key",
      "chapter-name",
      "chapter-name-fixed",
      "mission-go-now",
      "level-count",
      "name-mode",
      "icons",
      "icon-sprite",
      "chapter-row",
      "hashtag",
      "hashtag-config",
      "mode-info",
      "mode-info-length",
      "story-length",
      "story-start",
      "level-prefix",
      "level-kind",
      "floor-config",
      "floor-limits",
      "floor-object-id",
      "floor-coin-price",
      "floor-income",
      "floor-anims",
      "floor-walk",
      "floor-first-character",
      "floor-terms",
      "floor-layout",
      "floor-skeleton",
      "floor-node",
      "floor-animation",
      "floor-sprite",
      "shop-theme",
      "terms",
      "terms-sorted",
      // One broken Erase level each.
      "erase-hint-line",
      "erase-region",
      "erase-circle",
      "erase-percent",
      "erase-winnable",
      "erase-tap",
      "erase-fits-view",
      "erase-tutorial-path",
      "erase-picture",
      "erase-animation",
      "erase-cover",
      "erase-id",
      "level-type",
      // One broken Word level each, strung by the Story (Word_25's empty answer is refused
      // when it loads: level-type).
      "word-picture",
      "word-animation",
      "word-length",
      "word-letters",
      "word-shuffle",
  };
  // Broke looks for errors unless told otherwise, so a rule that only warns fails here. EXPECT
  // keeps the loop going, and one run lists every rule that was not reported.
  for (const char* rule : rules)
    EXPECT_TRUE(report.Broke(rule)) << rule << "\n" << Describe(report);
  EXPECT_TRUE(report.Broke("level-asset", ContentSeverity::Warning))
      << "unauthored levels only warn unless required";
  // The same rule asked for as an error: the missing levels must appear as warnings and nothing
  // more.
  EXPECT_FALSE(report.Broke("level-asset"));
}

// The bad pack's floor screen: two controllers for floor 0 and one for a floor the house does
// not have, a missing skeleton, an object in neither the skeleton nor the layout, a node found
// ignoring case but without its coin spot, a node without its tap region, an animation the
// skeleton lacks, and sprites that do not ship.
TEST_F(DataTest, BadFloorLayoutNamesEachBrokenNode) {
  UsePack(datatest::Fixture("content_bad"));
  ContentReport report = ValidateContent(ContentValidatorOptions{});
  // The two sets are checked differently: `named` must equal the expected set, so one extra
  // message fails the test, while `sprites` only has to contain the three listed. Using sets makes
  // the order of reports and repeated messages irrelevant.
  std::set<std::string> named, sprites;
  for (const auto& i : report.issues()) {
    if (i.rule == "floor-sprite") sprites.insert(i.message);
    if (i.rule == "floor-layout" || i.rule == "floor-skeleton" || i.rule == "floor-node" ||
        i.rule == "floor-animation")
      named.insert(i.message);
  }
  // Ghost appears three times, since the node is looked up in the skeleton and in the layout
  // separately and its animation is checked as well.
  const std::set<std::string> expected = {
      "UI/FloorMenu: a FloorController for floor 5, which is not configured",
      "UI/FloorMenu: floor 0 has 2 FloorControllers; it needs one",
      "floor 1: the skeleton \"Pictures/Floors/Missing/Missing\" is missing or broken",
      "floor 0 character 0 (Ghost): Pictures/Floors/Room/Room has no node of that name",
      "floor 0 character 0 (Ghost): UI/FloorMenu has no node of that name",
      "floor 0 character 0 (Ghost): Pictures/Floors/Room/Room has no animation \"Idle\"",
      "floor 0 character 0 (Walker): its node in UI/FloorMenu has no CoinPos",
      "floor 0 item 0 (Lamp): its node in UI/FloorMenu has no RegionClick",
  };
  EXPECT_EQ(named, expected) << Describe(report);
  for (const char* s : {"UI/FloorMenu: sprite Sprites/Floors/Gone is missing",
                        "the floor screen: sprite Sprites/Floors/coin_fly is missing",
                        "floor 0 item 0 (Lamp): sprite Sprites/Floors/Bad is missing"})
    EXPECT_TRUE(sprites.contains(s)) << s << "\n" << Describe(report);
}

TEST_F(DataTest, PicturesBeyondTheLimitsAreNamed) {
  engine::testing::TempDir pack("doodlewit-pack");
  // The folders are made first because an ofstream does not create them. The stream is a
  // temporary, so the file is flushed and closed before the statement ends and is complete when
  // the validator reads it.
  auto write = [&](const std::string& path, const std::string& text) {
    std::filesystem::create_directories((pack.path() / path).parent_path());
    std::ofstream(pack.path() / path) << text;
  };
  std::string points;
  // The remainders keep the points within 0 to 96 and 0 to 88: the picture is excessive in its
  // number of points, not in its extent.
  for (int i = 0; i < 20'001; ++i)
    points += std::to_string(i % 97) + "," + std::to_string(i % 89) + " ";
  write("Pictures/Big/big.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\"><polyline points=\"" + points + "\"/></svg>");
  write("Pictures/Small/small.svg",
        "<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=\"M0 0 L10 10\"/></svg>");
  UsePack(pack.path());
  ContentReport report = ValidateContent(ContentValidatorOptions{});
  std::vector<std::string> named;
  // Keeps the part of the message before the first colon, which is the picture's path. The small
  // picture must not appear, and the big one must appear exactly once.
  for (const auto& i : report.issues())
    if (i.rule == "content-size") named.push_back(i.message.substr(0, i.message.find(':')));
  EXPECT_EQ(named, std::vector<std::string>{"Pictures/Big/big.svg"}) << Describe(report);
  EXPECT_FALSE(report.Broke("content-size")) << "a warning, not an error";
}

TEST_F(DataTest, PlayableKindsNeedTheirLevels) {
  UsePack(datatest::Fixture("content_bad"));
  ContentValidatorOptions options;
  // Turns missing Draw and Word levels into errors. Erase is left out, so its missing level stays
  // a warning in the same report.
  options.requiredLevelKinds = {"Draw", "Word"};
  ContentReport report = ValidateContent(options);
  std::set<std::string> missing;
  // Builds entries such as "error Draw level 0", so that one lookup checks the severity and the
  // place together.
  for (const auto& i : report.issues())
    if (i.rule == "level-asset")
      missing.insert((i.severity == ContentSeverity::Error ? "error " : "warning ") +
                     i.message.substr(0, i.message.find(':')));
  EXPECT_TRUE(missing.contains("error Draw level 0")) << Describe(report);
  // Story may name Word levels, but not ones that are missing.
  EXPECT_TRUE(missing.contains("error Story level 1")) << Describe(report);
  EXPECT_TRUE(missing.contains("warning NewLevels/Erase/Erase_01")) << Describe(report);
}

TEST_F(DataTest, BrokenPackStillBuildsACatalogue) {
  UsePack(datatest::Fixture("content_bad"));
  data->SetData("");
  GlobalInfo::LoadConfig();
  // Errors in a pack do not stop the build: what can be read becomes the catalogue and the loaded
  // flag is set.
  GlobalInfo::PrepareChapterData();
  EXPECT_TRUE(GlobalInfo::isChapterDataLoaded);
  EXPECT_EQ(GlobalInfo::AllChapterItems.size(), 7u);  // Erase3 too, which no home row shows
  // A mode without usable information is null, and a level without a usable path gives an empty
  // string, so callers have to check for both.
  EXPECT_EQ(GlobalInfo::ModeInfo.GetMode(GameMode::Word), nullptr);
  EXPECT_EQ(GlobalInfo::ModeInfo.GetMode(GameMode::Draw)->GetLevelPath(1), "");
}

}  // namespace
