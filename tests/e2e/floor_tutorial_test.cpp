// The floor screen through the real executable. A returning player who has just played enough
// levels for floor 0 opens the house from the home screen and follows the floor tutorial
// (tests/e2e/floor_tutorial.jsonl): the sign, the shop row, the shop's close, the claim, the way
// home and the chapter card, whose popup opens. A second player plays now from a locked floor's
// popup (tests/e2e/floor_play_now.jsonl): the house closes before the level starts.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "engine/core/json.h"
#include "engine/testing/harness.h"
#include "framework/save/save_game_manager.h"
#include "game/data/floor_data.h"
#include "game/data/game_data_save.h"

namespace {

using namespace e2e;
using ZelkFramework::SaveGameManager;

const fs::path kE2e = fs::path(DOODLEWIT_SOURCE_DIR) / "tests" / "e2e";
const fs::path kSaveDump = fs::path(DOODLEWIT_BINARY_DIR) / "tools" / "doodlewit-savedump";

// The shipped house's levels for floor 0.
int FloorZeroLevels() {
  auto config = engine::json::Parse(
      ReadText(fs::path(DOODLEWIT_SOURCE_DIR) / "assets/Data/FloorConfigs.json"));
  return config ? (*config)["floors"][0]["levelUnlock"].get<int>() : 0;
}

// A returning player's save.
void WriteSave(const fs::path& dir, const GameDataSave& player, const FloorDataSave& floors) {
  ZelkFramework::LoadGameDictionary records;
  records.Set("GameDataSave", engine::json::ToText(player));
  records.Set("FloorDataSave", engine::json::ToText(floors));
  e2e::WriteSave(dir / SaveGameManager::MANDATORY_SAVE_NAME, records);
}

GameDataSave Returning() {
  GameDataSave player;
  player.IsFirstPlay = false;
  player.First_Open_Game = false;
  player.countLevelPlayed = FloorZeroLevels();
  player.blockReward = true;
  return player;
}

Result RunGame(const fs::path& dir, const std::string& script, double seconds) {
  return RunCommand(Quote(kGame) + " --headless --data-dir " + Quote(dir) + " --seconds " +
                    std::to_string(seconds) + " --input-script " + Quote(kE2e / script) +
                    " --screenshot " + Quote(dir / "last.png"));
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(FloorRun, TheFloorTutorialFromTheHomeScreenToTheChaptersPopup) {
  ASSERT_TRUE(fs::exists(kGame) && fs::exists(kSaveDump)) << "./test builds both";
  ASSERT_GT(FloorZeroLevels(), 0);
  engine::testing::TempDir data("doodlewit-e2e-floor-tutorial");
  const int32_t coins = Returning().Coin;
  WriteSave(data.path(), Returning(), FloorDataSave{});

  // The road ends on the chapter's popup at about 13 s of game time.
  Result run = RunGame(data.path(), "floor_tutorial.jsonl", 16);
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string& log = run.output;
  const std::vector<std::string> road = {
      "floors: floor 0 marked for unlocking",
      "screen pushed: FloorMenu",
      "floors: floor 0 unlocked",
      "floor tutorial: ClickBuyMore",
      "floor tutorial: BuyCharacter",
      "floor tutorial: CloseFloorShop",
      "floor shop: floor 0 character 0 bought for ",
      "floor tutorial: Claim",
      "floors: floor 0 claim 10 coins",
      "screen closed: FloorMenu",
      "floor tutorial: CloseFloorMenu",
      "floor tutorial: PlayNewLevel",
      "floor tutorial: None",
      "screen pushed: Popup/ModeInfoPopup",
  };
  const size_t missing = FirstOutOfOrder(log, road);
  EXPECT_EQ(missing, road.size()) << "missing or out of order: "
                                  << (missing < road.size() ? road[missing] : "") << "\n"
                                  << log;
  EXPECT_EQ(Count(log, "screen pushed: FloorMenu"), 1) << log;

  Result dump = RunCommand(Quote(kSaveDump) + " " +
                           Quote(data.path() / SaveGameManager::MANDATORY_SAVE_NAME));
  ASSERT_EQ(dump.status, 0) << dump.output;
  auto saved = engine::json::Parse(dump.output);
  ASSERT_TRUE(saved && saved->contains("GameDataSave") && saved->contains("FloorDataSave"))
      << dump.output;
  const auto& player = (*saved)["GameDataSave"];
  const auto& floor0 = (*saved)["FloorDataSave"]["floors"][0];
  // The tutorial's gift pays for the cook: only the claim adds to the coins.
  EXPECT_EQ(player["Coin"].get<int>(), coins + 10) << dump.output;
  EXPECT_EQ(player["floorTutorialStep"].get<int>(), 0) << dump.output;
  EXPECT_TRUE(floor0["isUnlocked"].get<bool>()) << dump.output;
  bool cookOwned = false;
  for (const auto& c : floor0["characters"])
    cookOwned = cookOwned || (c["id"].get<int>() == 0 && c["isUnlocked"].get<bool>());
  EXPECT_TRUE(cookOwned) << dump.output;
}

TEST(FloorRun, PlayNowFromALockedFloorClosesTheHouseBeforeTheLevel) {
  ASSERT_TRUE(fs::exists(kGame)) << "./test builds doodlewit";
  engine::testing::TempDir data("doodlewit-e2e-floor-play-now");
  // Floor 0 open with its cook, the tutorial behind; floor 1 still locked.
  FloorDataSave floors;
  floors.floors.resize(1);
  floors.floors[0].isUnlocked = true;
  floors.floors[0].characters.push_back({0, true, 0, 0});
  WriteSave(data.path(), Returning(), floors);

  Result run = RunGame(data.path(), "floor_play_now.jsonl", 12);
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string& log = run.output;
  // The chapter and level the popup chose are the ones that start.
  const std::string choice = "floor info: play now starts ";
  const size_t at = log.find(choice);
  ASSERT_NE(at, std::string::npos) << log;
  std::istringstream chosen(log.substr(at + choice.size()));
  std::string key, word;
  int level = -1;
  chosen >> key >> word >> level;
  const std::vector<std::string> road = {"screen pushed: FloorMenu",
                                         "screen pushed: Popup/FloorInfoPopup",
                                         choice,
                                         "screen closed: FloorMenu",
                                         "level start: ",
                                         "chapter " + key + " level " + std::to_string(level)};
  const size_t missing = FirstOutOfOrder(log, road);
  EXPECT_EQ(missing, road.size()) << "missing or out of order: "
                                  << (missing < road.size() ? road[missing] : "") << "\n"
                                  << log;
  EXPECT_EQ(Count(log, "screen pushed: FloorMenu"), 1) << "no second house\n" << log;
}

}  // namespace
