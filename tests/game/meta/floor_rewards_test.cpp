// The booster and double-coin rewards: their half-hour windows end by the clock, whatever the
// game time or the background does, and double coins pays before anything animates.
#include "game/meta/floor_rewards.h"

#include "engine/core/time.h"
#include "floor_timer_support.h"
#include "support/analytics_watch.h"

namespace floortest {
namespace {

// Cases add up to 31, 31 and 42 minutes, so the booster has run out by the end of each one, while
// the share of foreground, background and paused time differs.
TEST_F(FloorTimerTest, TheBoosterEndsHalfAnHourAfterTheRewardByTheClock) {
  struct Case {
    const char* name;
    // How the half hour passes: minutes run, then minutes away, then minutes run again.
    double runBefore, background, pausedPopup, runAfter;
  } cases[] = {
      {"running", 29, 0, 0, 2},
      {"20 min in the background", 5, 20, 0, 6},
      {"40 min at time scale 0 under the pause popup", 1, 0, 40, 1},
  };
  for (const auto& c : cases) {
    // gtest has run SetUp once for the whole test, so each case tears that scene down and builds a
    // fresh one. The last SetUp is matched by gtest's own TearDown.
    TearDown();
    SetUp();
    Owned(0, {0}, 0);
    timer->Init();
    int ended = 0;
    auto sub = FloorTimeController::OnEndBoosterTime.Connect([&](int id) { ended += id == 0; });
    testsupport::AnalyticsWatch events;
    floor_rewards::Booster(0);
    EXPECT_TRUE(timer->isBoosterTime[0]) << c.name;
    EXPECT_EQ(floor_rewards::BoosterSecondsLeft(0), 1800) << c.name;
    // One second less than 1800 is 1799 = 29 * 60 + 59, which checks the hour, minute and second
    // fields at once.
    EXPECT_EQ(floor_rewards::Countdown(floor_rewards::BoosterSecondsLeft(0) - 1), "00:29:59");
    Pass(c.runBefore * 60);
    // Between pause and resume only the clock moves and no frame is run, so the booster has to
    // notice the lost time from the clock.
    if (c.background > 0) {
      t->app().SendApplicationPause(true);
      engine::Clock::Advance(c.background * 60);
      t->app().SendApplicationPause(false);
    }
    // The scale goes back to 1 before the next step, or the minutes after the popup would also run
    // with game time standing still.
    if (c.pausedPopup > 0) {
      engine::Time::SetTimeScale(0);
      Pass(c.pausedPopup * 60);
      engine::Time::SetTimeScale(1);
    }
    // The end is due once 30 minutes are behind: 29 and 5 + 20 = 25 give 0, while 1 + 40 = 41
    // gives 1, that is, it came during the pause itself.
    EXPECT_EQ(ended, c.runBefore + c.background + c.pausedPopup >= 30 ? 1 : 0) << c.name;
    Pass(c.runAfter * 60);
    EXPECT_EQ(ended, 1) << c.name << ": raised once";
    EXPECT_EQ(events.Count("BASE_BOOSTER"), 1) << c.name;
    EXPECT_FALSE(timer->isBoosterTime[0]) << c.name;
    EXPECT_TRUE(t->log().Contains("floors: floor 0 booster until 2025-01-15T10:30:00Z")) << c.name;
    EXPECT_TRUE(t->log().Contains("floors: floor 0 booster ended")) << c.name;
  }
}

// The fraction is dropped before doubling: 12.7 gives 12 and then 24, not 25, and 0.6 pays
// nothing. Twice 2e9 does not fit an int32_t, so the result stops at its maximum.
TEST_F(FloorTimerTest, DoubleCoinsPaysTheDoubledWholeCoinsAndRestsHalfAnHour) {
  struct Case {
    double pool;
    int32_t claimed;
  } cases[] = {{12.7, 24}, {0.6, 0}, {2e9, std::numeric_limits<int32_t>::max()}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    Owned(0, {0}, 0);
    timer->Init();
    timer->SetNumCoin(0, c.pool);
    // Setting up the pool may itself mark the records, so the mark is cleared here and what is
    // seen below comes from the reward.
    floors->SetDataChanged(false);
    testsupport::AnalyticsWatch events;
    const int32_t whole = timer->GetNumCoins(0);
    floor_rewards::DoubleCoins(0);
    EXPECT_TRUE(t->log().Contains("floors: floor 0 double coins " + std::to_string(whole) + " -> " +
                                  std::to_string(c.claimed)));
    EXPECT_TRUE(floors->DataChanged());
    EXPECT_EQ(timer->GetNumCoins(0), c.claimed) << c.pool;
    EXPECT_TRUE(floors->IsX2CoinsTime(0));
    EXPECT_EQ(floor_rewards::DoubleCoinsSecondsLeft(0), 1800);
    EXPECT_EQ(timer->Claim(0, {}), c.claimed);
    EXPECT_EQ(data->Coin(), c.claimed);
    // Exactly 1800 seconds on, the window is already closed: its last instant does not belong to
    // it.
    engine::Clock::Advance(1800);
    EXPECT_FALSE(floors->IsX2CoinsTime(0));
    t->StepSeconds(1);  // the hub sends once it is ready
    EXPECT_EQ(events.Count("BASE_X2COINS"), 1) << c.pool;
  }
}

TEST_F(FloorTimerTest, TheRewardsWaitForTheVideo) {
  Owned(0, {0}, 0);
  timer->Init();
  int after = 0;
  // This callback must stay silent, since the final count of 2 leaves room only for the second
  // booster and the double coins.
  floor_rewards::WatchBooster(0, [&] { ++after; });
  EXPECT_FALSE(floors->IsBoosterTime(0)) << "no video shown, nothing paid";
  data->SetBlockReward(true);  // the tester switch pays at once
  floor_rewards::WatchBooster(0, [&] { ++after; });
  timer->SetNumCoin(0, 5);
  // Starts at a value no coin count has, so a callback that passes nothing useful cannot look like
  // a pass.
  int32_t before = -1;
  floor_rewards::WatchDoubleCoins(0, [&](int32_t coins) {
    ++after;
    before = coins;
  });
  EXPECT_EQ(after, 2);
  EXPECT_EQ(before, 5) << "the count-up starts from the coins before";
  EXPECT_TRUE(floors->IsBoosterTime(0));
  EXPECT_EQ(timer->GetNumCoins(0), 10);
}

}  // namespace
}  // namespace floortest
