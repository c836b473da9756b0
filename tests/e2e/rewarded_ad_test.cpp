// A rewarded ad through the real game: a Draw level that does not teach (Draw_03, started with
// the editor keys), a tap on its ad hint button (tests/e2e/ad_hint.jsonl), the test ad on
// screen for its 5 s, then the hint. Without a fill or without a network the button gives the
// no-ad notice and no hint. DOODLEWIT_WRITE_SCREENSHOTS=1 writes the two screenshots to
// docs/screenshots/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "engine/platform/key_value_store.h"
#include "engine/testing/harness.h"
#include "framework/save/save_game_manager.h"

namespace {

using namespace e2e;

const fs::path kSaveDump = fs::path(DOODLEWIT_BINARY_DIR) / "tools" / "doodlewit-savedump";
const fs::path kTap = fs::path(DOODLEWIT_SOURCE_DIR) / "tests" / "e2e" / "ad_hint.jsonl";

class RewardedAdEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kGame)) << kGame << " is built with the tests";
    Result first = RunCommand(Game() + " --seconds 1");
    ASSERT_EQ(first.status, 0) << first.output;
  }
  std::string Game() const { return Quote(kGame) + " --headless --data-dir " + Quote(data.path()); }
  // Draw_03 with the ad hint tapped at 3 s; `flags` are added to the run's.
  Result PlayDrawLevel(const std::string& flags) {
    {
      engine::KeyValueStore store(data.path() / engine::KeyValueStore::kFileName);
      store.SetInt("EditorLevel", 2);
      store.SetString("EditorMode", "Draw");
    }
    Result r = RunCommand(Game() + " --input-script " + Quote(kTap) + " " + flags);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(Contains(r.output, "level start: Draw")) << r.output;
    return r;
  }
  // The screenshot `name`, kept in docs/screenshots/ when asked for.
  std::string Shot(const std::string& name) {
    const char* write = std::getenv("DOODLEWIT_WRITE_SCREENSHOTS");
    fs::path dir = write && std::string(write) == "1"
                       ? fs::path(DOODLEWIT_SOURCE_DIR) / "docs" / "screenshots"
                       : data.path();
    return " --screenshot " + Quote(dir / name);
  }

  engine::testing::TempDir data{"doodlewit-e2e-ads"};
};

// The position of each line of `lines` in `text`, in order; the first missing one's index.
size_t FirstOutOfOrder(const std::string& text, const std::vector<std::string>& lines) {
  size_t at = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    at = text.find(lines[i], at);
    if (at == std::string::npos) return i;
  }
  return lines.size();
}

TEST_F(RewardedAdEndToEnd, TheAdHintShowsTheTestAdThenPaysWithTheHint) {
  {
    engine::KeyValueStore store(data.path() / engine::KeyValueStore::kFileName);
    store.SetString("AttributionKey", "E2eDeveloperKey123456");
  }
  // Mid-countdown: the ad came up at 3 s and has run for 2.5 s.
  Result mid = PlayDrawLevel("--seconds 5.5" + Shot("test_ad_countdown.png"));
  EXPECT_TRUE(Contains(mid.output, "ads: showing rewarded rv_hi for game_play / hint"))
      << mid.output;
  EXPECT_FALSE(Contains(mid.output, "ads: reward earned"));

  Result r = PlayDrawLevel("--seconds 11" + Shot("test_ad_hint_after_reward.png"));
  const std::vector<std::string> road = {
      "ads: network initialised; rewarded units rv_hi, rv_lo",
      "ads: loading rewarded rv_hi",
      "ads: rewarded rv_hi filled in 1.0 s",
      "ads: rewarded requested at game_play / hint: ready",
      "ads: showing rewarded rv_hi for game_play / hint",
      "ads: presented, sound muted",
      "ads: reward earned",
      "ads: rewarded rv_hi closed, rewarded",
      "level hint 1: shown",
  };
  const size_t missing = FirstOutOfOrder(r.output, road);
  EXPECT_EQ(missing, road.size()) << "missing or out of order: "
                                  << (missing < road.size() ? road[missing] : "") << "\n"
                                  << r.output;
  EXPECT_TRUE(Contains(r.output, "ads: paid 12000 micros USD"));
  EXPECT_FALSE(Contains(r.output, "screen pushed: Popup/NoRewardAdsPopup"));

  auto events = EventNames(ReadJsonLines(data.path() / "analytics.jsonl"));
  size_t request = IndexOf(events, "ADS_REWARD_REQUEST");
  EXPECT_LT(IndexOf(events, "ADS_REWARD_IMPRESSION", request), events.size());
  EXPECT_LT(IndexOf(events, "ADS_REWARDEDVIDEO_ADVALUE", request), events.size());

  std::vector<std::string> attribution;
  std::string currency;
  for (const auto& l : ReadJsonLines(data.path() / "attribution.jsonl")) {
    if (!l.contains("event")) continue;
    attribution.push_back(l["event"]);
    if (l["event"] == "af_rv_value") currency = l["values"].value("af_currency", "");
  }
  for (const char* name : {"af_ad_view_rewarded", "af_ad_value", "af_rv_value"})
    EXPECT_LT(IndexOf(attribution, name), attribution.size()) << name;
  EXPECT_EQ(currency, "USD");

  Result dump =
      RunCommand(Quote(kSaveDump) + " " +
                 Quote(data.path() / ZelkFramework::SaveGameManager::MANDATORY_SAVE_NAME));
  ASSERT_EQ(dump.status, 0) << dump.output;
  auto records = engine::json::Parse(dump.output);
  ASSERT_TRUE(records && records->contains("ads")) << dump.output;
  EXPECT_EQ((*records)["ads"].value("RewardAdsViewed", -1), 1);
}

TEST_F(RewardedAdEndToEnd, NoFillOrNoNetworkGivesTheNoticeAndNoHint) {
  for (const char* flags : {"--ads-outcome no-fill", "--network none"}) {
    SCOPED_TRACE(flags);
    Result r = PlayDrawLevel(std::string("--seconds 5 ") + flags);
    EXPECT_TRUE(Contains(r.output, "ads: rewarded requested at game_play / hint: no ad ready"))
        << r.output;
    EXPECT_TRUE(Contains(r.output, "screen pushed: Popup/NoRewardAdsPopup"));
    EXPECT_FALSE(Contains(r.output, "ads: showing rewarded"));
    EXPECT_FALSE(Contains(r.output, "level hint"));
  }
}

}  // namespace
