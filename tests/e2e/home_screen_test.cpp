// The home screen through the real executable: a first launch wins Story level 0
// (tests/e2e/story0_draw.jsonl); the second goes from loading to the home screen and follows
// tests/e2e/home_tour.jsonl: it closes the daily reward, then the offer to continue Story1,
// visits every tab, opens the recommended row's full list and comes back, opens the new-games
// row's full list, presses the Draw1 card's play button and Play on the chapter's popup.
#include <gtest/gtest.h>

#include <string>

#include "e2e_support.h"
#include "engine/testing/harness.h"

namespace {

using namespace e2e;

const fs::path kE2e = fs::path(DOODLEWIT_SOURCE_DIR) / "tests" / "e2e";

Result RunGame(const fs::path& dir, const std::string& script, double seconds) {
  return RunCommand(Quote(kGame) + " --headless --data-dir " + Quote(dir) + " --seconds " +
                    std::to_string(seconds) + " --input-script " + Quote(kE2e / script));
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(HomeScreen, SecondLaunchTourOfTheHomeScreen) {
  ASSERT_TRUE(fs::exists(kGame)) << "./test builds doodlewit";
  engine::testing::TempDir data("doodlewit-home");
  Result first = RunGame(data.path(), "story0_draw.jsonl", 12);
  ASSERT_EQ(first.status, 0) << first.output;
  ASSERT_EQ(Count(first.output, "level won: Story chapter Story1 level 0"), 1) << first.output;

  Result second = RunGame(data.path(), "home_tour.jsonl", 13);
  ASSERT_EQ(second.status, 0) << second.output;
  const std::string& log = second.output;
  EXPECT_GE(Count(log, "screen pushed: HomeMenuV2"), 1) << log;
  EXPECT_EQ(Count(log, "screen pushed: Popup/DailyRewardPopupV2"), 1) << log;
  EXPECT_EQ(Count(log, "screen pushed: Popup/ContinueLastModePopupV2"), 1) << log;
  for (const char* page :
       {"home page: 0 games", "home page: 1 gallery", "home page: 2 missions", "home page: 3 shop"})
    EXPECT_GE(Count(log, page), 1) << page << "\n" << log;
  // The card's popup, then its Play.
  const size_t popup = log.find("screen pushed: Popup/ModeInfoPopup");
  ASSERT_NE(popup, std::string::npos) << log;
  EXPECT_EQ(Count(log, "screen pushed: Popup/ModeInfoPopup"), 1) << log;
  EXPECT_NE(log.find("level start: Draw chapter Draw1 level 0", popup), std::string::npos) << log;
}

}  // namespace
