// The daily reward and the missions through the real game, from a save of a returning player
// with one free hint. Run 1 starts Draw level 2 with the editor keys and follows
// tests/e2e/daily_missions.jsonl: the hint reaches the Hint mission's first star and its popup
// slides in (a stroke meanwhile does nothing); a tap on the popup's row goes home to the
// missions page, where the queued daily reward follows; its claim, then the Hint row's claim.
// Run 2 is the same day under another language and region: no daily reward. Run 3 is a day
// later: day 2 is ready, and the daily missions start over.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "engine/platform/key_value_store.h"
#include "engine/testing/harness.h"
#include "framework/save/save_game_manager.h"
#include "game/data/game_data_save.h"

namespace {

using namespace e2e;
using ZelkFramework::SaveGameManager;

const fs::path kSaveDump = fs::path(DOODLEWIT_BINARY_DIR) / "tools" / "doodlewit-savedump";
const fs::path kScript = fs::path(DOODLEWIT_SOURCE_DIR) / "tests" / "e2e" / "daily_missions.jsonl";

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class DailyMissionsRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kGame)) << kGame << " is built with the tests";
    ASSERT_TRUE(fs::exists(kSaveDump)) << kSaveDump << " is built with the tests";
    GameDataSave player;
    player.IsFirstPlay = false;
    player.First_Open_Game = false;
    player.freeHint = 1;
    ZelkFramework::LoadGameDictionary records;
    records.Set("GameDataSave", engine::json::ToText(player));
    std::string text = SaveGameManager::BuildSaveText(records);
    std::vector<uint8_t> bytes(text.begin(), text.end());
    SaveGameManager::Scramble(bytes, kDevice);
    std::ofstream(Save(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  fs::path Save() const { return data.path() / SaveGameManager::MANDATORY_SAVE_NAME; }
  Result Run(const std::string& flags, double seconds, const std::string& env = "") {
    Result r = RunCommand(env + Quote(kGame) + " --headless --data-dir " + Quote(data.path()) +
                          " --seconds " + std::to_string(seconds) + " " + flags);
    EXPECT_EQ(r.status, 0) << r.output;
    return r;
  }
  // The save's records as doodlewit-savedump prints them.
  engine::json::Json Dump() const {
    Result dump = RunCommand(Quote(kSaveDump) + " " + Quote(Save()));
    EXPECT_EQ(dump.status, 0) << dump.output;
    auto records = engine::json::Parse(dump.output);
    EXPECT_TRUE(records && records->contains("GameDataSave") && records->contains("MissionManager"))
        << dump.output;
    return records ? *records : engine::json::Json::object();
  }
  static std::vector<int> DayStates(const engine::json::Json& records) {
    std::vector<int> out;
    for (const auto& d : records["GameDataSave"]["DailyRewardUnlocks"])
      out.push_back(d.value("State", -1));
    return out;
  }
  // The local date the game sees, `days` from now.
  static std::string LocalDate(int days) {
    return engine::Clock::Now().AddSeconds(days * 86400.0).ToIsoDateString();
  }

  engine::testing::TempDir data{"doodlewit-e2e-daily"};
};

TEST_F(DailyMissionsRun, HintPopupRowGoesHomeThenDailyAndHintClaimsAndTheDayHolds) {
  {
    engine::KeyValueStore store(data.path() / engine::KeyValueStore::kFileName);
    store.SetInt("EditorLevel", 2);  // Draw_03: levels 0 and 1 teach, without the hint
    store.SetString("EditorMode", "Draw");
  }
  Result run1 = Run("--input-script " + Quote(kScript), 14);
  const std::string& log = run1.output;
  const size_t star = log.find("mission Hint star 0 reached");
  ASSERT_NE(star, std::string::npos) << log;
  const size_t popup = log.find("screen pushed: Popup/MissionPopup", star);
  ASSERT_NE(popup, std::string::npos) << log;
  EXPECT_EQ(Count(log, "level won:"), 0) << "the stroke under the popup drew nothing\n" << log;
  const size_t closed = log.find("screen closed: GameMenu", popup);
  ASSERT_NE(closed, std::string::npos) << log;
  EXPECT_EQ(Count(log, "screen pushed: HomeMenuV2"), 1) << log;
  const size_t page = log.find("home page: 2 missions", closed);
  ASSERT_NE(page, std::string::npos) << log;
  const size_t daily = log.find("screen pushed: Popup/DailyRewardPopupV2", closed);
  ASSERT_NE(daily, std::string::npos) << log;
  const size_t paid = log.find("daily reward: day 1 claimed, 30 coins", daily);
  ASSERT_NE(paid, std::string::npos) << log;
  EXPECT_NE(log.find("missions: Hint star 0 claimed, +10 coins", paid), std::string::npos) << log;

  engine::json::Json after1 = Dump();
  const int coins = after1["GameDataSave"].value("Coin", -1);
  EXPECT_EQ(coins, 40);
  EXPECT_EQ(after1["GameDataSave"].value("DailyRewardDay", ""), LocalDate(0));
  const std::vector<int> claimedDay1 = {0, 2, 2, 2, 2, 2, 2};
  EXPECT_EQ(DayStates(after1), claimedDay1);
  EXPECT_EQ(after1["MissionManager"]["starHint"][0], true);
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  EXPECT_EQ(after1["MissionManager"].value("CurrentYear", -1), utc.tm_year + 1900);

  // The same day under another language and region: nothing new to claim.
  Result run2 = Run("--lang fr_FR --region FR", 4, "LANG=fr_FR.UTF-8 ");
  EXPECT_EQ(Count(run2.output, "screen pushed: Popup/DailyRewardPopupV2"), 0) << run2.output;
  engine::json::Json after2 = Dump();
  EXPECT_EQ(after2["GameDataSave"].value("Coin", -1), coins);
  EXPECT_EQ(DayStates(after2), claimedDay1);
  EXPECT_EQ(after2["GameDataSave"].value("DailyRewardDay", ""), LocalDate(0));

  // A day later the second day is ready.
  Result run3 = Run("--clock-offset 86400", 4);
  EXPECT_NE(run3.output.find("daily reward: today " + LocalDate(1) + " is day 2 (Ready)"),
            std::string::npos)
      << run3.output;
  EXPECT_EQ(Count(run3.output, "screen pushed: Popup/DailyRewardPopupV2"), 1) << run3.output;
  engine::json::Json after3 = Dump();
  EXPECT_EQ(DayStates(after3), (std::vector<int>{0, 1, 2, 2, 2, 2, 2}));
  EXPECT_EQ(after3["GameDataSave"].value("DailyRewardDay", ""), LocalDate(0))
      << "the day moves with a claim";
  // A new UTC day too: the daily missions, Hint among them, start over.
  EXPECT_TRUE(Contains(run3.output, "missions: new UTC day")) << run3.output;
  EXPECT_EQ(after3["MissionManager"]["starHint"][0], false);
}

}  // namespace
