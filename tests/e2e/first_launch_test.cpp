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

#include "engine/core/json.h"
#include "engine/testing/harness.h"
#include "framework/save/save_game_manager.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGame = fs::path(DOODLEWIT_BINARY_DIR) / "app" / "doodlewit";
const fs::path kSaveDump = fs::path(DOODLEWIT_BINARY_DIR) / "tools" / "doodlewit-savedump";
const fs::path kStroke = fs::path(DOODLEWIT_SOURCE_DIR) / "tests" / "e2e" / "story0_draw.jsonl";
constexpr const char* kDevice = "e2e-device";

// Runs a command line with the test device id, its output (stdout and stderr) collected.
engine::testing::CommandResult RunCommand(const std::string& command) {
  return engine::testing::RunCommand("DOODLEWIT_DEVICE_ID=" + std::string(kDevice) + " " + command +
                                     " 2>&1");
}

std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(FirstLaunch, StoryLevelZeroIsWonSavedAndTheNextLaunchGoesHome) {
  ASSERT_TRUE(fs::exists(kGame)) << kGame << " is built with the tests";
  ASSERT_TRUE(fs::exists(kSaveDump)) << kSaveDump << " is built with the tests";
  engine::testing::TempDir data("doodlewit-e2e");
  const fs::path shot = data.path() / "story0.png";

  auto first =
      RunCommand(Quote(kGame) + " --headless --data-dir " + Quote(data.path()) +
                 " --seconds 12 --input-script " + Quote(kStroke) + " --screenshot " + Quote(shot));
  ASSERT_EQ(first.exitCode, 0) << first.output;
  EXPECT_TRUE(Contains(first.output, "screen pushed: LoadingMenu")) << first.output;
  EXPECT_TRUE(Contains(first.output, "screen pushed: GameMenu"));
  EXPECT_FALSE(Contains(first.output, "screen pushed: HomeMenuV2"));
  EXPECT_TRUE(Contains(first.output, "level start: Story chapter Story1 level 0 (real 0)"))
      << first.output;
  EXPECT_TRUE(Contains(first.output, "level won: Story chapter Story1 level 0 (real 0)"))
      << first.output;
  EXPECT_TRUE(fs::exists(shot));

  auto dump = RunCommand(Quote(kSaveDump) + " " +
                         Quote(data.path() / ZelkFramework::SaveGameManager::MANDATORY_SAVE_NAME));
  ASSERT_EQ(dump.exitCode, 0) << dump.output;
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
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_TRUE(Contains(second.output, "screen pushed: HomeMenuV2")) << second.output;
  EXPECT_FALSE(Contains(second.output, "level start: Story")) << second.output;
}

}  // namespace
