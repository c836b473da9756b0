// The win popup in the real game: a first launch wins Story level 0 (the stroke of
// tests/e2e/story0_draw.jsonl, which ends at 7.7 s; the popup stands at about 11 s) and presses
// Next on it; a longer one wins Story level 1 after it and presses Next again, which goes home.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e_support.h"
#include "engine/core/json.h"
#include "engine/testing/harness.h"
#include "framework/save/save_game_manager.h"

namespace {

using namespace e2e;

const fs::path kSaveDump = fs::path(DOODLEWIT_BINARY_DIR) / "tools" / "doodlewit-savedump";
const fs::path kStroke = fs::path(DOODLEWIT_SOURCE_DIR) / "tests" / "e2e" / "story0_draw.jsonl";
const fs::path kStroke1 = fs::path(DOODLEWIT_SOURCE_DIR) / "tests" / "e2e" / "story1_draw.jsonl";
// The first win reaches two missions' first stars: the mission popup slides in over the win
// popup with both; a tap beside its rows closes it.
const char* const kFirstWinTaps =
    "{\"t\": 11.8, \"tap\": \"MissionPopup/ButtonBackground\"}\n"
    "{\"t\": 12.4, \"tap\": \"WinPopup/.../ButtonNext\"}\n";

// The stroke with taps after it, as one input script in `dir`.
fs::path StrokeThen(const fs::path& dir, const std::string& taps) {
  fs::path script = dir / "script.jsonl";
  std::ofstream(script) << ReadText(kStroke) << taps;
  return script;
}

Result RunGame(const fs::path& dir, const fs::path& script, double seconds) {
  return RunCommand(Quote(kGame) + " --headless --data-dir " + Quote(dir) + " --seconds " +
                    std::to_string(seconds) + " --input-script " + Quote(script));
}

// The text after the first `marker`, or "" when the output lacks it.
std::string After(const std::string& text, const std::string& marker) {
  size_t at = text.find(marker);
  return at == std::string::npos ? "" : text.substr(at + marker.size());
}

TEST(WinPopupRun, NextOnTheFirstWinPaysFiveCoinsAndStartsTheNextLevel) {
  ASSERT_TRUE(fs::exists(kGame)) << kGame << " is built with the tests";
  engine::testing::TempDir data("doodlewit-e2e-win");
  auto run = RunGame(data.path(), StrokeThen(data.path(), kFirstWinTaps), 14);
  ASSERT_EQ(run.status, 0) << run.output;
  std::string afterPopup = After(run.output, "screen pushed: Popup/WinPopup");
  ASSERT_NE(afterPopup, "") << run.output;
  EXPECT_TRUE(Contains(afterPopup, "win popup: +5 coins, next level")) << run.output;
  EXPECT_TRUE(Contains(afterPopup, "level start: Story chapter Story1 level 1 (real 1)"))
      << run.output;

  Result dump =
      RunCommand(Quote(kSaveDump) + " " +
                 Quote(data.path() / ZelkFramework::SaveGameManager::MANDATORY_SAVE_NAME));
  ASSERT_EQ(dump.status, 0) << dump.output;
  auto records = engine::json::Parse(dump.output);
  ASSERT_TRUE(records && records->contains("GameDataSave")) << dump.output;
  EXPECT_EQ((*records)["GameDataSave"].value("Coin", -1), 5) << "a new player has no coins";
}

TEST(WinPopupRun, TheSecondWinUnlocksFloorZeroAndNextGoesHomeToItsPopup) {
  ASSERT_TRUE(fs::exists(kGame)) << kGame << " is built with the tests";
  engine::testing::TempDir data("doodlewit-e2e-win2");
  // Level 0 as above, then Story level 1 (tests/e2e/story1_draw.jsonl, 15 s to 17 s; its popup
  // stands at about 20.5 s). Two levels played unlock floor 0.
  auto run =
      RunGame(data.path(),
              StrokeThen(data.path(), kFirstWinTaps + ReadText(kStroke1) +
                                          "{\"t\": 21.6, \"tap\": \"WinPopup/.../ButtonNext\"}\n"),
              23);
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string home = After(run.output, "level won: Story chapter Story1 level 1");
  ASSERT_NE(home, "") << run.output;
  EXPECT_TRUE(Contains(home, "win popup: +5 coins, home")) << run.output;
  // The floor's popup comes from the home screen's first step, inside its push.
  EXPECT_TRUE(Contains(home, "screen pushed: HomeMenuV2")) << run.output;
  EXPECT_TRUE(Contains(home, "screen pushed: Popup/FloorInfoPopup")) << run.output;
  EXPECT_FALSE(Contains(home, "screen pushed: Popup/DailyRewardPopupV2"))
      << "the floor's popup stands in for the daily reward on that show\n"
      << run.output;
}

}  // namespace
