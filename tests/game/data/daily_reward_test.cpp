/*
 * Checks the daily reward rules on bare records, with no app and no player data on disk. The roll
 * tests fill a GameDataSave, call Roll with an explicit date and compare the current day index and
 * the whole row of states, which States flattens into a plain list. The remaining tests cover the
 * two helpers beside it: reading a stored day text, and working out the coins of a day.
 */
#include "game/data/daily_reward.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using S = DailyRewardState;
constexpr S C = S::Claimed, R = S::Ready, N = S::NextDay;

std::vector<S> States(const GameDataSave& d) {
  std::vector<S> out;
  for (const auto& e : d.DailyRewardUnlocks) out.push_back(e.State);
  return out;
}

// The stored day text's form decides nothing but which date it names: a day claimed today in
// the old form or at another hour does not roll, anything unreadable rolls as another day.
TEST(DailyRewardRoll, ComparesCalendarDatesWhateverTheStoredForm) {
  // Today carries a time of day while the stored texts name only a date. Comparing the two as
  // instants would find 21:30 different from midnight and roll the rows claimed today.
  const engine::DateTime today =
      engine::DateTime::FromCivil(2025, 1, 16, 21, 30, 0, engine::DateTimeKind::Local);
  struct Case {
    const char* name;
    std::string storedDay;
    int wantDay;
    std::vector<S> want;
  } cases[] = {
      {"first launch", "", 0, {R, C, N, N, N, N, N}},
      {"claimed today, ISO", "2025-01-16", 1, {C, C, N, N, N, N, N}},
      {"claimed today, old form (first launch after the upgrade)",
       "01/16/2025",
       1,
       {C, C, N, N, N, N, N}},
      {"claimed yesterday, ISO", "2025-01-15", 2, {C, C, R, N, N, N, N}},
      {"claimed yesterday, old form", "01/15/2025", 2, {C, C, R, N, N, N, N}},
      {"same day a year ago", "2024-01-16", 2, {C, C, R, N, N, N, N}},
      {"clock set back: stored day is tomorrow", "2025-01-17", 2, {C, C, R, N, N, N, N}},
      {"unreadable day", "16.01.2025", 2, {C, C, R, N, N, N, N}},
      {"a date and time is not a day", "01/16/2025 10:00:00", 2, {C, C, R, N, N, N, N}},
      {"impossible date", "2025-02-30", 2, {C, C, R, N, N, N, N}},
  };
  for (const auto& c : cases) {
    GameDataSave save;
    // Every row starts with days 0 and 1 claimed and index 1 current. A roll moves to index 2 and
    // makes it Ready; no roll leaves the row as it was. An empty day text goes back to index 0 and
    // makes it Ready, but keeps the Claimed at index 1.
    save.DailyRewardUnlocks = {{C}, {C}, {N}, {N}, {N}, {N}, {N}};
    save.DailyRewardCurrentDay = 1;
    save.DailyRewardDay = c.storedDay;
    daily_reward::Roll(save, today);
    EXPECT_EQ(save.DailyRewardCurrentDay, c.wantDay) << c.name;
    EXPECT_EQ(States(save), c.want) << c.name;
    if (c.storedDay.empty()) {
      EXPECT_EQ(save.DailyRewardDay, "2025-01-16") << c.name;
    }
  }
}

TEST(DailyRewardRoll, ReadyWaitsAndDaySevenWraps) {
  const engine::DateTime today = engine::DateTime::FromCivil(2025, 3, 1);
  GameDataSave waiting;
  // The stored day is 59 days back, yet a Ready reward neither moves on nor expires.
  waiting.DailyRewardUnlocks = {{C}, {C}, {R}, {N}, {N}, {N}, {N}};
  waiting.DailyRewardCurrentDay = 2;
  waiting.DailyRewardDay = "2025-01-01";
  daily_reward::Roll(waiting, today);
  EXPECT_EQ(waiting.DailyRewardCurrentDay, 2);
  EXPECT_EQ(States(waiting), (std::vector<S>{C, C, R, N, N, N, N}));

  GameDataSave last;
  // Index 6 is the last of the week, so the roll goes to 0 and puts the other six back to NextDay.
  // The dates also cross a month end, from 28 February to 1 March.
  last.DailyRewardUnlocks = std::vector<DailyRewardUnlock>(7, {C});
  last.DailyRewardCurrentDay = 6;
  last.DailyRewardDay = "2025-02-28";
  daily_reward::Roll(last, today);
  EXPECT_EQ(last.DailyRewardCurrentDay, 0);
  EXPECT_EQ(States(last), (std::vector<S>{R, N, N, N, N, N, N}));
}

TEST(DailyRewardDay, IsoTextRoundTripsAndRejectsOtherTexts) {
  const auto day = engine::DateTime::FromCivil(2025, 1, 5, 23, 59, 59);
  EXPECT_EQ(day.ToIsoDateString(), "2025-01-05");
  auto read = daily_reward::ReadDay("2025-01-05");
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, day.Date());
  EXPECT_EQ(daily_reward::ReadDay("01/05/2025"), read);
  // A one-digit month, month 13, year 0, slashes with the year first and a letter among the digits
  // each give no day.
  for (const char* bad : {"", "2025-1-05", "2025-13-01", "0000-01-01", "2025/01/05", "x025-01-05"})
    EXPECT_FALSE(daily_reward::ReadDay(bad)) << bad;
}

TEST(DailyRewardCoins, BaseTimesThreeAndZeroForMissingDays) {
  DailyRewardConfig config;
  // Day 2 exists but has no rewards; days 3 to 6 are not configured.
  config.Days = {{{{"coin", 10}}}, {{{"coin", 15}, {"extra", 99}}}, {}};
  EXPECT_EQ(daily_reward::Coins(config, 0), 30);
  EXPECT_EQ(daily_reward::Coins(config, 1), 45) << "only the first reward counts";
  EXPECT_EQ(daily_reward::Coins(config, 2), 0) << "a day without rewards pays nothing";
  EXPECT_EQ(daily_reward::Coins(config, 6), 0) << "a short configuration pays nothing";
  // Three times this is 6,000,000,000, past the 32-bit range, so the result stops at the largest
  // int32.
  config.Days[0].Rewards[0].Value = 2'000'000'000;
  EXPECT_EQ(daily_reward::Coins(config, 0), 2147483647);
}

}  // namespace
