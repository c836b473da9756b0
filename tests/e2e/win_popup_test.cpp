// The win popup in the real game: a first launch wins Story level 0 (the stroke of
// tests/e2e/story0_draw.jsonl, which ends at 7.7 s; the popup stands at about 11 s) and presses
// Next on it.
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
  auto run = RunGame(data.path(),
                     StrokeThen(data.path(),
                                // The first win reaches two missions' first stars: each pushes the
                                // missions popup over the win popup.
                                "{\"t\": 11.4, \"tap\": \"MissionPopup/Panel/Button\"}\n"
                                "{\"t\": 11.8, \"tap\": \"MissionPopup/Panel/Button\"}\n"
                                "{\"t\": 12.4, \"tap\": \"WinPopup/.../ButtonNext\"}\n"),
                     14);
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

}  // namespace
