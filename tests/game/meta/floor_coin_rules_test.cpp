// The floors' coin arithmetic: credits, caps, whole coins and windows, including a clock set
// back and values no sane save holds.
#include "game/meta/floor_coin_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/data/game_data.h"

namespace {

using namespace floor_rules;
// Times are 64-bit tick counts, so the hour is built from the rules' own tick constant.
constexpr int64_t kHour = 3600 * kTicksPerSecond;
constexpr int64_t kT0 = 133'000'000'000'000'000;  // a file time in 2022
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// The income is per hour: 360 makes 0.1 coin a second, so 3600 s earn 360, or 720 with the
// booster. The cap limits what is added, not what is there: a pool of 600 under a cap of 500 stays
// 600.
TEST(FloorCoinRules, ClosedTimeCreditsTheRateWithinTheCap) {
  struct Case {
    const char* name;
    double pool;
    int32_t inCome;
    // `from` later than `to` stands for a clock set back. That has to count as no time, or the
    // pool of 40 would lose an hour's coins.
    int64_t from, to;
    bool booster;
    int32_t cap;
    double expected;
  } cases[] = {
      {"360/h for an hour", 0, 360, kT0, kT0 + kHour, false, 5000, 360},
      {"capped", 0, 360, kT0, kT0 + kHour, false, 300, 300},
      {"booster doubles", 0, 360, kT0, kT0 + kHour, true, 5000, 720},
      {"booster capped the same way", 0, 360, kT0, kT0 + kHour, true, 500, 500},
      {"clock set back an hour", 40, 360, kT0 + kHour, kT0, false, 500, 40},
      {"a pool above its cap keeps what it has", 600, 360, kT0, kT0 + kHour, false, 500, 600},
      {"a negative saved pool counts as empty", -50, 360, kT0, kT0 + kHour, false, 5000, 360},
      {"an unreadable pool counts as empty", std::nan(""), 360, kT0, kT0, false, 500, 0},
      {"a negative income earns nothing", 10, -360, kT0, kT0 + kHour, false, 500, 10},
      {"a negative cap credits nothing", 10, 360, kT0, kT0 + kHour, false, -1, 10},
  };
  for (const auto& c : cases) {
    // The same three steps in a row: income to rate, file times to seconds, both to a credit. The
    // booster doubles the credit before the cap is applied.
    const double credit =
        Earnings(RatePerSecond(c.inCome), ElapsedSeconds(c.from, c.to), c.booster);
    EXPECT_NEAR(CreditPool(c.pool, credit, c.cap), c.expected, 1e-9) << c.name;
  }
}

// A pool below the cap takes the whole frame's earnings: 499.95 + 0.1 gives 500.05, and the next
// frame adds nothing. A zero or negative frame leaves the pool as it is.
TEST(FloorCoinRules, FrameStepTestsTheCapBeforeTheAdd) {
  struct Case {
    double pool, rate, frame;
    bool booster;
    int32_t cap;
    double expected;
  } cases[] = {
      {0, 0.1, 1.0, false, 500, 0.1},         {0, 0.1, 1.0, true, 500, 0.2},
      {499.95, 0.1, 1.0, false, 500, 500.05},  // passes the cap by one frame at most
      {500, 0.1, 1.0, false, 500, 500},       {10, 0.1, 0.0, true, 500, 10},  // time scale 0
      {10, 0.1, -1.0, false, 500, 10},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(StepPool(c.pool, c.rate, c.frame, c.booster, c.cap), c.expected, 1e-9)
        << c.pool << " + " << c.rate << " x " << c.frame;
  // Tiny per-frame earnings add up: 0.1 coin/s at 60 frames a second for an hour.
  double pool = 0;
  // 216,000 steps of about 0.0017 coin each. Rounding to whole coins at each step would lose all
  // of them, so the fraction has to stay in the pool.
  for (int i = 0; i < 3600 * 60; ++i) pool = StepPool(pool, 0.1, 1.0 / 60, false, 5000);
  EXPECT_NEAR(pool, 360, 1e-6);
}

TEST(FloorCoinRules, WholeCoinsTruncateAndSaturate) {
  struct Case {
    double pool;
    int32_t whole;
    double doubled;
  } cases[] = {
      {9.99, 9, 18},
      {0.6, 0, 0},
      {-3.5, 0, 0},
      {std::nan(""), 0, 0},
      {kInf, kMax, kMax},
      {3e9, kMax, kMax},
      {1.2e9, 1'200'000'000, kMax},
      {12.7, 12, 24},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WholeCoins(c.pool), c.whole) << c.pool;
    EXPECT_EQ(DoubledPool(c.pool), c.doubled) << c.pool;
  }
}

// The amount is 64-bit and the coins 32-bit, so a sum out of range stops at the nearer limit
// instead of wrapping: kMax - 5 plus 9 gives kMax.
TEST(FloorCoinRules, CoinsSaturateAtTheInt32Limits) {
  struct Case {
    int32_t coins;
    int64_t amount;
    int32_t expected;
  } cases[] = {
      {100, 9, 109},
      {kMax - 5, 9, kMax},
      {kMax, kMax, kMax},
      {std::numeric_limits<int32_t>::min() + 1, -5, std::numeric_limits<int32_t>::min()},
      {0, std::numeric_limits<int64_t>::max(), kMax},
      {5, std::numeric_limits<int64_t>::min(), std::numeric_limits<int32_t>::min()},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GameData::SaturatingAdd(c.coins, c.amount), c.expected) << c.coins << c.amount;
}

// A window's end is exclusive: at `now` it is over, with 0 s left. Clamping only lowers ends that
// are too far ahead; past ends and the unset 0 come back unchanged.
TEST(FloorCoinRules, WindowsRunOnTheClockAndNeverFurtherThanHalfAnHourAhead) {
  struct Case {
    const char* name;
    int64_t end, now;
    bool running;
    int64_t left, clamped;
  } cases[] = {
      {"never set", 0, kT0, false, 0, 0},
      {"just started", kT0 + kWindowTicks, kT0, true, 1800, kT0 + kWindowTicks},
      {"one second left", kT0 + kTicksPerSecond, kT0, true, 1, kT0 + kTicksPerSecond},
      {"ends now", kT0, kT0, false, 0, kT0},
      {"ended", kT0 - kHour, kT0, false, 0, kT0 - kHour},
      {"two days ahead", kT0 + 48 * kHour, kT0, true, 1800, kT0 + kWindowTicks},
  };
  for (const auto& c : cases) {
    // The other two functions get the clamped end. Two days ahead thus becomes kT0 + kWindowTicks,
    // which reads as 1800 s left.
    const int64_t end = ClampWindowEnd(c.end, c.now);
    EXPECT_EQ(end, c.clamped) << c.name;
    EXPECT_EQ(WindowRunning(end, c.now), c.running) << c.name;
    EXPECT_EQ(WindowSecondsLeft(end, c.now), c.left) << c.name;
  }
}

}  // namespace
