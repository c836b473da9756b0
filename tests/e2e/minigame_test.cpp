// The minigame through the real game: from the home screen's card, Play, then three hinted
// turns whose drags take the opponent's shirt, trousers and underwear
// (tests/e2e/minigame_level1.jsonl, written by scripts/make_minigame_script.py), then the claims
// on the level-won and reward popups; and three lost turns (tests/e2e/minigame_lose.jsonl, by
// the same script), the lose popup's countdown and the way home. DOODLEWIT_WRITE_SCREENSHOTS=1 also
// writes the screens' pictures to docs/screenshots/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "engine/testing/harness.h"
#include "framework/save/save_game_manager.h"
#include "game/data/game_data_save.h"

namespace {

using namespace e2e;
using ZelkFramework::SaveGameManager;

// Runs the built game as a separate process on a prepared save, then judges it by its log and by
// the save it leaves behind. WriteSave empties the data folder and puts a scrambled save in it,
// Play replays an input script there, ExpectRoad checks the order of the log lines, and
// SavedPlayer reads the result back through the savedump tool. The folder is the state they share:
// WriteSave has to come before Play, and SavedPlayer before the next WriteSave wipes the outcome.
const fs::path kSaveDump = fs::path(DOODLEWIT_BINARY_DIR) / "tools" / "doodlewit-savedump";
const fs::path kScript = fs::path(DOODLEWIT_SOURCE_DIR) / "tests" / "e2e" / "minigame_level1.jsonl";
const fs::path kLoseScript =
    fs::path(DOODLEWIT_SOURCE_DIR) / "tests" / "e2e" / "minigame_lose.jsonl";

class MinigameEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kGame)) << kGame << " is built with the tests";
    // WriteSave dates the daily reward by this process's clock while the game runs on its own, so
    // a time fixed earlier in this process must not linger.
    engine::Clock::SetFixedUtc(std::nullopt);
  }
  // A returning player who has not been offered the minigame; rewarded videos pay at once.
  void WriteSave(int pendingCoins, int levelsWon) {
    // A fresh folder: the missions' record of an earlier run would count its hints again.
    for (const auto& entry : fs::directory_iterator(data.path())) fs::remove_all(entry.path());
    GameDataSave player;
    player.IsFirstPlay = false;
    player.First_Open_Game = false;
    player.IsAcceptedPolicy = true;
    player.blockReward = true;
    player.Coin = 10;
    // Today's daily reward claimed: its popup stays shut.
    player.DailyRewardCurrentDay = 0;
    player.DailyRewardDay = engine::Clock::Now().ToIsoDateString();
    // Seven slots, of which only slot 0 is claimed, to agree with DailyRewardCurrentDay 0 and
    // today's date above.
    player.DailyRewardUnlocks.assign(7, DailyRewardUnlock{DailyRewardState::NextDay});
    player.DailyRewardUnlocks[0].State = DailyRewardState::Claimed;
    player.amountCoinMiniGame = pendingCoins;
    // One hint goes with every 50 pending coins: 50 gives 1 and 0 gives 0. The division drops a
    // remainder, so pass multiples of 50.
    player.amountHintMiniGame = pendingCoins / 50;
    // Both indexes count from 0 while the log counts from 1: levelsWon 1 starts "level 2".
    player.indexLevelMiniGame = levelsWon;
    player.indexLevelMinigameCurrent = levelsWon;
    ZelkFramework::LoadGameDictionary records;
    records.Set("GameDataSave", engine::json::ToText(player));
    std::string text = SaveGameManager::BuildSaveText(records);
    std::vector<uint8_t> bytes(text.begin(), text.end());
    SaveGameManager::Scramble(bytes, kDevice);
    // Binary mode keeps the scrambled bytes as they are. The temporary stream closes at the end of
    // this statement, so the save is on disk before a run starts.
    std::ofstream(data.path() / SaveGameManager::MANDATORY_SAVE_NAME, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  // Replays `script` on the folder as it stands, with the seed fixed so that repeated runs draw
  // alike. A failed run is reported with EXPECT, since ASSERT cannot be used in a function that
  // returns a value.
  Result Play(double seconds, const std::string& shot = "", const fs::path& script = kScript) {
    std::string command = Quote(kGame) + " --headless --data-dir " + Quote(data.path()) +
                          " --seed 7 --seconds " + std::to_string(seconds) + " --input-script " +
                          Quote(script);
    const char* write = std::getenv("DOODLEWIT_WRITE_SCREENSHOTS");
    if (!shot.empty() && write && std::string(write) == "1")
      command +=
          " --screenshot " + Quote(fs::path(DOODLEWIT_SOURCE_DIR) / "docs" / "screenshots" / shot);
    Result r = RunCommand(command);
    EXPECT_EQ(r.status, 0) << r.output;
    return r;
  }
  // The log holds the road's lines in their order.
  static void ExpectRoad(const std::string& output, const std::vector<std::string>& road) {
    // An index equal to road.size() means that the whole road was found; a smaller one names the
    // first line that broke the order, hence the bound check before road[missing].
    const size_t missing = FirstOutOfOrder(output, road);
    EXPECT_EQ(missing, road.size())
        << "missing or out of order: " << (missing < road.size() ? road[missing] : "") << "\n"
        << output;
  }
  engine::json::Json SavedPlayer() {
    Result dump = RunCommand(Quote(kSaveDump) + " " +
                             Quote(data.path() / SaveGameManager::MANDATORY_SAVE_NAME));
    EXPECT_EQ(dump.status, 0) << dump.output;
    auto records = engine::json::Parse(dump.output);
    // With an empty object the callers' value() calls yield their defaults, such as -1, so a
    // missing record shows up as failed expectations.
    if (!records || !records->contains("GameDataSave")) return engine::json::Json::object();
    return (*records)["GameDataSave"];
  }

  engine::testing::TempDir data{"doodlewit-e2e-minigame"};
};

// The reward popup stands at 22 s, as the last picture below shows, so 26 s leave room for the
// claim and the way home.
TEST_F(MinigameEndToEnd, TheFirstLevelIsWonWithThreeHintsAndItsRewardClaimed) {
  WriteSave(0, 0);
  Result r = Play(26);
  const std::vector<std::string> road = {
      "minigame: window open until 20",
      "screen pushed: GameMenuMinigame",
      "minigame start: level 1, player ",
      "minigame turn: hint, player wins",
      "loses the shirt",
      "loses the trousers",
      "loses the underwear",
      "minigame level 1 won: pending 50 coins, 1 hint",
      "screen pushed: Popup/MinigameRockWinPopup",
      "screen pushed: Popup/RewardCloseMiniGamePopup",
      "minigame reward claimed: +50 coins, +1 hint",
      "minigame: left for HomeMenuV2",
      "screen pushed: HomeMenuV2",
  };
  ExpectRoad(r.output, road);
  // The log names the pieces' owner as girl or boy, and either may be the opponent; the check
  // therefore forbids both appearing in one run, not one of them.
  EXPECT_FALSE(Contains(r.output, "minigame: girl loses") &&
               Contains(r.output, "minigame: boy loses"))
      << "only the opponent loses pieces: " << r.output;

  // Read before the pictures are made, because WriteSave deletes this save. The 10 coins of
  // WriteSave plus the 50 claimed make 60, and the pending amounts fall back to 0.
  auto player = SavedPlayer();
  EXPECT_EQ(player.value("Coin", -1), 60);
  EXPECT_EQ(player.value("freeHint", -1), 1);
  EXPECT_EQ(player.value("indexLevelMiniGame", -1), 1);
  EXPECT_EQ(player.value("indexLevelMinigameCurrent", -1), 1);
  EXPECT_EQ(player.value("amountCoinMiniGame", -1), 0);
  EXPECT_EQ(player.value("amountHintMiniGame", -1), 0);
  const std::string end = player.value("timeMiniGame", "");
  engine::DateTime parsed;
  EXPECT_TRUE(engine::DateTime::TryParseIsoUtc(end, parsed)) << end;

  // The screens along the way, when asked for.
  const char* write = std::getenv("DOODLEWIT_WRITE_SCREENSHOTS");
  if (!write || std::string(write) != "1") return;
  const struct {
    double seconds;
    const char* shot;
  } shots[] = {{5.8, "minigame_entry_popup.png"}, {8.2, "minigame_throw.png"},
               {8.85, "minigame_drag_hint.png"},  {13.35, "minigame_drag.png"},
               {20.8, "minigame_won_popup.png"},  {22.0, "minigame_reward_popup.png"}};
  // Each picture needs a run of its own that stops at its moment, and a new save so that every run
  // starts from the same state.
  for (const auto& s : shots) {
    WriteSave(0, 0);
    Play(s.seconds, s.shot);
  }
}

// The save brings 50 coins and 50 / 50 = 1 hint from level 1; winning level 2 adds the same again,
// which gives the 100 coins and 2 hints in the log.
TEST_F(MinigameEndToEnd, ASecondLevelWonWithFiftyCoinsPendingPaysForBoth) {
  WriteSave(50, 1);
  Result r = Play(26);
  EXPECT_TRUE(Contains(r.output, "minigame start: level 2, player ")) << r.output;
  EXPECT_TRUE(Contains(r.output, "minigame: pending count restored to 1")) << r.output;
  EXPECT_TRUE(Contains(r.output, "minigame level 2 won: pending 100 coins, 2 hints")) << r.output;
}

TEST_F(MinigameEndToEnd, ThreeLostTurnsLoseTheLevelAndTheCountdownLeadsHome) {
  WriteSave(0, 0);
  Result r = Play(24, "", kLoseScript);
  const std::vector<std::string> road = {
      "minigame start: level 1, player ",
      "player loses",
      "loses the",
      "player loses",
      "loses the",
      "player loses",
      "loses the underwear",
      "minigame level 1 lost",
      "screen pushed: Popup/MinigameRockLosePopup",
      // Nothing pending and no chapter to offer: the countdown's end goes home.
      "minigame: left for HomeMenuV2",
      "screen pushed: HomeMenuV2",
  };
  ExpectRoad(r.output, road);
  // The road only proves that its lines occur; these two checks rule out a won turn and a reward
  // popup anywhere in the run.
  EXPECT_FALSE(Contains(r.output, "player wins")) << r.output;
  EXPECT_FALSE(Contains(r.output, "RewardCloseMiniGamePopup")) << "nothing was won: " << r.output;

  auto player = SavedPlayer();
  // A lost level leaves the save's 10 coins and both level indexes as WriteSave set them.
  EXPECT_EQ(player.value("Coin", -1), 10);
  EXPECT_EQ(player.value("indexLevelMiniGame", -1), 0);
  EXPECT_EQ(player.value("indexLevelMinigameCurrent", -1), 0);
  EXPECT_EQ(player.value("amountCoinMiniGame", -1), 0);

  const char* write = std::getenv("DOODLEWIT_WRITE_SCREENSHOTS");
  if (!write || std::string(write) != "1") return;
  // The run above has saved over the folder, so the picture's run starts again from the same
  // player.
  WriteSave(0, 0);
  Play(18.5, "minigame_lose_popup.png", kLoseScript);
}

}  // namespace
