// The whole game as a player starts it, twice from one data folder: the first launch loads,
// starts Story level 0, and a stroke along its outline (tests/e2e/story0_draw.jsonl, made by
// scripts/make_story0_stroke.py) wins it; the save file then holds the five records with the
// level recorded, and the second launch goes from loading to the home screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "engine/core/json.h"
#include "engine/testing/harness.h"
#include "framework/save/save_game_manager.h"

namespace {

using namespace e2e;

const fs::path kSaveDump = fs::path(DOODLEWIT_BINARY_DIR) / "tools" / "doodlewit-savedump";
const fs::path kStroke = fs::path(DOODLEWIT_SOURCE_DIR) / "tests" / "e2e" / "story0_draw.jsonl";

TEST(FirstLaunch, StoryLevelZeroIsWonSavedAndTheNextLaunchGoesHome) {
  ASSERT_TRUE(fs::exists(kGame)) << kGame << " is built with the tests";
  ASSERT_TRUE(fs::exists(kSaveDump)) << kSaveDump << " is built with the tests";
  engine::testing::TempDir data("doodlewit-e2e");
  const fs::path shot = data.path() / "story0.png";

  auto first =
      RunCommand(Quote(kGame) + " --headless --data-dir " + Quote(data.path()) +
                 " --seconds 12 --input-script " + Quote(kStroke) + " --screenshot " + Quote(shot));
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_TRUE(Contains(first.output, "screen pushed: LoadingMenu")) << first.output;
  EXPECT_TRUE(Contains(first.output, "screen pushed: GameMenu"));
  EXPECT_FALSE(Contains(first.output, "screen pushed: HomeMenuV2"));
  EXPECT_TRUE(Contains(first.output, "level start: Story chapter Story1 level 0 (real 0)"))
      << first.output;
  EXPECT_TRUE(Contains(first.output, "level won: Story chapter Story1 level 0 (real 0)"))
      << first.output;
  EXPECT_TRUE(fs::exists(shot));

  // The game's events as the analytics platform got them, in the order the first launch raised
  // them (others may come between).
  auto lines = ReadJsonLines(data.path() / "analytics.jsonl");
  auto events = EventNames(lines);
  size_t firstOpen = IndexOf(events, "FIRST_LAUNCH");
  size_t language = IndexOf(events, "LOCALIZATION", firstOpen);
  size_t play = IndexOf(events, "PLAY", language);
  size_t tutorial = IndexOf(events, "tutorial_begin", play);
  size_t complete = IndexOf(events, "tutorial_complete", tutorial);
  size_t end = IndexOf(events, "END", complete);
  EXPECT_LT(end, events.size()) << ReadText(data.path() / "analytics.jsonl");
  for (const auto& l : lines)
    if (l.value("event", "") == "PLAY") {
      EXPECT_EQ(l["params"]["mode"], "Story");
      EXPECT_EQ(l["params"]["level"], 1);
      break;
    }

  Result dump =
      RunCommand(Quote(kSaveDump) + " " +
                 Quote(data.path() / ZelkFramework::SaveGameManager::MANDATORY_SAVE_NAME));
  ASSERT_EQ(dump.status, 0) << dump.output;
  auto records = engine::json::Parse(dump.output);
  ASSERT_TRUE(records && records->is_object()) << dump.output;
  std::vector<std::string> names;
  for (auto it = records->begin(); it != records->end(); ++it) names.push_back(it.key());
  EXPECT_EQ(names, (std::vector<std::string>{"GameDataSave", "ads", "FloorDataSave", "remoteconfig",
                                             "MissionManager"}));
  const auto& player = (*records)["GameDataSave"];
  EXPECT_EQ(player.value("IsFirstPlay", true), false);
  EXPECT_EQ(player.value("countLevelPlayed", 0), 1);
  // Story1's progress: its first level finished (Finish 2).
  bool recorded = false;
  const auto& progress = player["CustomChapterData"];
  for (const auto& holder : progress.value("_values", engine::json::Json::array()))
    if (holder.value("chapterName", "") == "A busy morning" && !holder["LevelUnlockData"].empty())
      recorded = holder["LevelUnlockData"][0] == 2;
  EXPECT_TRUE(recorded) << dump.output;

  auto second =
      RunCommand(Quote(kGame) + " --headless --data-dir " + Quote(data.path()) + " --seconds 4");
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_TRUE(Contains(second.output, "screen pushed: HomeMenuV2")) << second.output;
  EXPECT_FALSE(Contains(second.output, "level start: Story")) << second.output;
}

}  // namespace
