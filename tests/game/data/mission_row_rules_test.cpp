/*
 * Checks the values a mission row shows: its progress text, the x position of its bar and which
 * star it displays, plus where the popup slide starts and ends. All of them come from plain
 * functions in mission_rows, so no scene is needed.
 */
#include "game/meta/mission_row_rules.h"

#include <gtest/gtest.h>

#include "game/data/mission_rules.h"

namespace {

// Progress is held between 0 and the target before it is shown. The bar runs from x = -385 when
// empty to 0 when full: 2 of 4 gives -385 * (1 - 0.5) = -192.5. A target of 0 counts as full,
// which avoids a division by zero.
TEST(MissionRow, ProgressTextAndBarHoldToTheTarget) {
  struct Case {
    int progress, target;
    const char* text;
    float x;
  } cases[] = {{0, 5, "0/5", -385},
               {7, 5, "5/5", 0},
               {2, 4, "2/4", -192.5f},
               {-3, 3, "0/3", -385},
               {1, 0, "0/0", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(mission_rows::ProgressText(c.progress, c.target), c.text);
    EXPECT_FLOAT_EQ(mission_rows::BarX(c.progress, c.target), c.x) << c.text;
  }
}

TEST(MissionRow, ShownStarPrefersAReachedOneThenTheFirstOpenThenTheLast) {
  MissionConfig config;
  config.missionInfors.resize(8);
  config.missionInfors[1].starInfors = {{"", 10, 1}, {"", 20, 3}, {"", 30, 5}};
  struct Case {
    const char* name;
    std::vector<bool> claimed;
    std::vector<int32_t> progress;
    int want;
  } cases[] = {
      {"fresh", {false, false, false}, {0, 0, 0}, 0},
      {"a later star reached first", {false, false, false}, {0, 3, 0}, 1},
      {"first open after a claim", {true, false, false}, {1, 1, 0}, 1},
      {"all claimed: the last", {true, true, true}, {1, 3, 5}, 2},
  };
  for (const auto& c : cases) {
    SaveGameData d;
    // Normalise sizes every list of the record first; only DailyGift's two lists are then replaced
    // by the case.
    missions::Normalise(d, engine::DateTime::FromCivil(2025, 1, 1));
    d.starDailyGift = c.claimed;
    d.progressDailyGift = c.progress;
    EXPECT_EQ(mission_rows::ShownStar(d, config, NameMission::DailyGift), c.want) << c.name;
  }
}

// Two more entries raise the start by 600, from -480 to 120, and both starts lie above the slide's
// end at -830.
TEST(MissionPopupSlide, StartsHigherWithMoreEntries) {
  EXPECT_FLOAT_EQ(mission_rows::PopupStartY(1), -480);
  EXPECT_FLOAT_EQ(mission_rows::PopupStartY(3), 120);
  EXPECT_FLOAT_EQ(mission_rows::kPopupSlideTo, -830);
}

}  // namespace
