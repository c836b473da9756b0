/*
 * Exercises the mission rules as plain functions over a SaveGameData record, a MissionConfig and a
 * given time. Normalise first shapes the record, AddProgress moves a star towards its target,
 * Claim pays a reached star, and CheckReset clears the missions that start over on a new day. Most
 * tests start from the same fresh record and small configuration and change just the lists they
 * need. The last test covers the separate rule for when play time makes a star due.
 */
#include "game/data/mission_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/meta/mission_progress.h"

namespace {

using missions::AddProgress;
using N = NameMission;

// An empty record normalised at noon UTC on 2025-01-16. Normalise gives the lists their sizes,
// which the tests rely on when they index them, and stores the day and year that the daily check
// compares with.
SaveGameData Fresh() {
  SaveGameData d;
  missions::Normalise(
      d, engine::DateTime::FromCivil(2025, 1, 16, 12, 0, 0, engine::DateTimeKind::Utc));
  return d;
}

// A small configuration: DailyGift carries progress over targets 1, 3, 5; Time moves on with
// fresh progress; Tutorial keeps fixed stars; Hint resets each day.
MissionConfig Config() {
  MissionConfig c;
  c.missionInfors.resize(8);
  // Every star starts as 10 coins for a target of 1. The number of stars comes from kStarCount, so
  // the configuration has as many stars as the record's lists have entries.
  for (int i = 0; i < 8; ++i) {
    c.missionInfors[static_cast<size_t>(i)].enumName = static_cast<N>(i);
    c.missionInfors[static_cast<size_t>(i)].starInfors.assign(
        static_cast<size_t>(missions::kStarCount[static_cast<size_t>(i)]), {"", 10, 1});
  }
  auto& daily = c.missionInfors[1];
  daily.starInfors = {{"", 10, 1}, {"", 20, 3}, {"", 30, 5}};
  daily.increaseIndexStarAfterClaim = true;
  daily.hasResetInNewDay = true;
  auto& time = c.missionInfors[5];
  time.increaseIndexStarAfterClaim = true;
  time.resetProgressWhenRefresh = true;
  c.missionInfors[4].hasResetInNewDay = true;
  c.missionInfors[4].increaseIndexStarAfterClaim = true;
  return c;
}

TEST(MissionProgress, CarriesOverTargetsOneThreeFive) {
  const MissionConfig config = Config();
  SaveGameData d = Fresh();
  // Reads the current star at each call, so repeated wins follow the index as AddProgress moves
  // it.
  auto win = [&] { return AddProgress(d, config, N::DailyGift, 1, d.missionStarIndex[1], true); };
  auto r = win();
  ASSERT_TRUE(r.reached);
  EXPECT_EQ(r.reached->indexStar, 0);
  EXPECT_EQ(r.reached->amountReward, 10);
  EXPECT_EQ(d.missionStarIndex[1], 1);
  // Reaching star 0 copies its progress of 1 into star 1. The next win makes that 2 of 3 and
  // reaches nothing; the one after makes 3, which is copied on into star 2.
  EXPECT_EQ(d.progressDailyGift, (std::vector<int32_t>{1, 1, 0}));
  EXPECT_FALSE(win().reached);
  r = win();
  ASSERT_TRUE(r.reached);
  EXPECT_EQ(r.reached->indexStar, 1);
  EXPECT_EQ(d.missionStarIndex[1], 2);
  EXPECT_EQ(d.progressDailyGift, (std::vector<int32_t>{1, 3, 3}));
  win();
  r = win();
  ASSERT_TRUE(r.reached) << "the last star";
  EXPECT_EQ(d.missionStarIndex[1], 2) << "on the last star the index stays";
  // Progress already stands at 5 of 5, so a further win must report no change; otherwise the
  // record would be marked changed for nothing.
  EXPECT_FALSE(win().changed) << "a full last star takes no more";
  EXPECT_EQ(d.progressDailyGift, (std::vector<int32_t>{1, 3, 5}));
}

TEST(MissionProgress, ReachedClaimedAndOutOfRangeStarsChangeNothing) {
  const MissionConfig config = Config();
  SaveGameData d = Fresh();
  d.progressHint = {1, 0, 0};  // reached, not claimed
  d.starHint = {false, true, false};
  struct Case {
    // Stars -1 and 3 lie just outside Hint's valid range of 0 to 2.
    const char* name;
    int star;
  } cases[] = {{"reached", 0}, {"claimed", 1}, {"below the stars", -1}, {"past the stars", 3}};
  for (const auto& c : cases) {
    const SaveGameData before = d;
    auto r = AddProgress(d, config, N::Hint, 1, c.star, true);
    EXPECT_FALSE(r.changed) << c.name;
    EXPECT_FALSE(r.reached) << c.name;
    // Comparing the serialised records covers every saved field, not only Hint's lists.
    EXPECT_EQ(engine::json::ToText(d), engine::json::ToText(before)) << c.name;
  }
  // Star 2 is still open in this record, so only the empty configuration can stop the progress.
  EXPECT_FALSE(AddProgress(d, MissionConfig{}, N::Hint, 1, 2, true).changed)
      << "a mission without configuration is inert";
}

TEST(MissionProgress, MovesOnByFlagAndQueuesOnlyWithThePopup) {
  const MissionConfig config = Config();
  SaveGameData d = Fresh();
  // Reset-progress: the next star starts from its own stored progress.
  d.progressTime = {0, 0, 0, 0};
  ASSERT_TRUE(AddProgress(d, config, N::Time, 1, 0, true).reached);
  EXPECT_EQ(d.missionStarIndex[5], 1);
  // Star 1 stays at 0 here, where DailyGift would have carried the 1 over.
  EXPECT_EQ(d.progressTime, (std::vector<int32_t>{1, 0, 0, 0}));

  // Without the flag the current star is the first unclaimed one.
  d.starTutorial = {true, false, false};
  ASSERT_TRUE(AddProgress(d, config, N::Tutorial, 1, 2, true).reached);
  // Star 2 was the one reached, but the index goes to star 1, the first without a claim.
  EXPECT_EQ(d.missionStarIndex[3], 1);
  d.starTutorial = {true, true, false};
  // The call above filled star 2, and a reached star takes no progress, so it is put back to 0 for
  // the second try.
  d.progressTutorial = {1, 1, 0};
  AddProgress(d, config, N::Tutorial, 1, 2, true);
  EXPECT_EQ(d.missionStarIndex[3], 2);

  // No popup: progress counts, nothing is queued and the star does not move.
  SaveGameData q = Fresh();
  // Hint's target is 1, so this call does fill star 0. Without the popup the result still carries
  // no reached star, and the index stays at 0 even though Hint has the flag that moves it on.
  auto r = AddProgress(q, config, N::Hint, 1, 0, false);
  EXPECT_TRUE(r.changed);
  EXPECT_FALSE(r.reached);
  EXPECT_EQ(q.missionStarIndex[4], 0);
}

TEST(MissionClaim, PaysOnceAndMarksTheMissionWhenAllAreClaimed) {
  const MissionConfig config = Config();
  SaveGameData d = Fresh();
  EXPECT_FALSE(missions::Claim(d, config, N::SpecialGift, 0)) << "not reached yet";
  // Progress of 7 against a target of 1 is still claimable, so the test for reached is "at least",
  // not "equal".
  d.progressSpecialGift = {7};
  EXPECT_EQ(missions::Claim(d, config, N::SpecialGift, 0), 10);
  EXPECT_FALSE(missions::Claim(d, config, N::SpecialGift, 0)) << "no star pays twice";
  // SpecialGift has a single star, so one claim completes the mission. DailyGift below has three
  // and stays unmarked after its first.
  EXPECT_TRUE(d.missionClaimed[0]);
  EXPECT_EQ(d.missionStarIndex[0], 0) << "claims leave the current star";
  d.progressDailyGift = {1, 0, 0};
  EXPECT_EQ(missions::Claim(d, config, N::DailyGift, 0), 10);
  EXPECT_FALSE(d.missionClaimed[1]);
  EXPECT_FALSE(missions::Claim(d, config, N::DailyGift, 5));
}

// The stored day of year and year are compared with the given time, and any difference resets,
// even a clock that went backwards. 16 January 2026 has the same day number as the stored date, so
// only the year tells them apart.
TEST(MissionDailyCheck, ResetsOnANewUtcDayOrYear) {
  const MissionConfig config = Config();
  using engine::DateTime;
  const auto at = [](int y, int m, int day, int h = 12) {
    return DateTime::FromCivil(y, m, day, h, 0, 0, engine::DateTimeKind::Utc);
  };
  struct Case {
    const char* name;
    DateTime now;
    bool reset;
  } cases[] = {
      {"same day, later hour", at(2025, 1, 16, 23), false},
      {"next day", at(2025, 1, 17, 0), true},
      {"same day next year", at(2026, 1, 16), true},
      {"clock set back a day", at(2025, 1, 15), true},
  };
  for (const auto& c : cases) {
    SaveGameData d = Fresh();  // checked on 2025-01-16
    d.progressDailyGift = {1, 3, 3};
    d.starDailyGift = {true, false, false};
    d.missionStarIndex = {0, 2, 0, 1, 0, 0, 0, 0};
    d.progressTutorial = {1, 0, 0};
    d.starTutorial = {true, false, false};
    auto reset = missions::CheckReset(d, config, c.now);
    EXPECT_EQ(reset.has_value(), c.reset) << c.name;
    if (!c.reset) continue;
    // CheckReset returns how many missions it reset: DailyGift and Hint are the two with
    // hasResetInNewDay in Config().
    EXPECT_EQ(*reset, 2) << c.name;
    EXPECT_EQ(d.CurrentDay, c.now.DayOfYear()) << c.name;
    EXPECT_EQ(d.CurrentYear, c.now.Year()) << c.name;
    EXPECT_EQ(d.progressDailyGift, (std::vector<int32_t>{0, 0, 0})) << c.name;
    EXPECT_EQ(d.starDailyGift, (std::vector<bool>{false, false, false})) << c.name;
    EXPECT_EQ(d.missionStarIndex[1], 0) << c.name;
    EXPECT_EQ(d.starTutorial[0], true) << "a mission that does not reset keeps its state";
    EXPECT_EQ(d.missionStarIndex[3], 1) << c.name;
    // The reset stored the new day and year, so a second call at the same time finds nothing to
    // do. Without that store, each check would wipe the day's progress again.
    EXPECT_FALSE(missions::CheckReset(d, config, c.now)) << "once per day";
  }
}

// Lists that are too short are padded with 0 or false, and long ones keep their first entries.
// Indices are clamped to the mission's own stars: 7 becomes 2 with three stars, -2 becomes 0, and
// a valid 2 stays.
TEST(MissionNormalise, FitsListsToTheStarsAndClampsIndices) {
  SaveGameData d;
  d.CurrentDay = 40;
  d.missionStarIndex = {0, 7, -2, 2};  // short, and two outside their stars
  d.missionClaimed = std::vector<bool>(10, true);
  d.starHint = {true, false, true, true, true};  // long
  d.progressHint = {-4};                         // short and negative
  d.starTime = {};                               // empty
  missions::Normalise(d,
                      engine::DateTime::FromCivil(2025, 5, 1, 0, 0, 0, engine::DateTimeKind::Utc));
  EXPECT_EQ(d.CurrentDay, 40) << "a stored day stays";
  EXPECT_EQ(d.CurrentYear, 2025) << "an older save takes the current year";
  EXPECT_EQ(d.missionStarIndex, (std::vector<int32_t>{0, 2, 0, 2, 0, 0, 0, 0}));
  EXPECT_EQ(d.missionClaimed.size(), 8u);
  EXPECT_EQ(d.missionProgress, std::vector<int32_t>(8, 0));
  EXPECT_EQ(d.starHint, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(d.progressHint, (std::vector<int32_t>{0, 0, 0}));
  EXPECT_EQ(d.starTime, std::vector<bool>(4, false));
  EXPECT_EQ(d.progressSpecialGift, std::vector<int32_t>(1, 0));
}

// Each star is checked against its own entry in t, and the bound is inclusive: 300 s is due for
// star 0, 299.9 s is not. Star -1 and star 4 have no entry and are never due, however long the
// play time.
TEST(MissionTimeProducer, EachStarWaitsForItsPlayTime) {
  const std::array<float, 4> t = {300, 900, 1800, 3600};
  struct Case {
    float played;
    int star;
    bool due;
  } cases[] = {{299.9f, 0, false}, {300, 0, true},   {899, 1, false},
               {900, 1, true},     {1800, 2, true},  {3599, 3, false},
               {5000, 3, true},    {5000, 4, false}, {5000, -1, false}};
  for (const auto& c : cases)
    EXPECT_EQ(TimeStarDue(c.played, c.star, t), c.due) << c.played << " s, star " << c.star;
}

}  // namespace
