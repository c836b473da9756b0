// The floors' coin arithmetic as pure functions of times and amounts, so the coin timer, the
// booster and the double-coin reward share one set of rules and tests can give any clock.
// Times are file times (100 ns ticks since 1601-01-01 UTC) and compared as instants.
#pragma once

#include <cstdint>

namespace floor_rules {

constexpr int64_t kTicksPerSecond = 10'000'000;
// The booster and the double-coin rest both last half an hour from the reward.
constexpr int64_t kWindowSeconds = 30 * 60;
constexpr int64_t kWindowTicks = kWindowSeconds * kTicksPerSecond;
constexpr double kBoosterFactor = 2.0;

// Coins per second of a character earning `inComePerHour`.
constexpr double RatePerSecond(int32_t inComePerHour) {
  return inComePerHour > 0 ? inComePerHour / 3600.0 : 0.0;
}

// Seconds from `from` to `to`; a clock set back gives 0, never a negative credit.
double ElapsedSeconds(int64_t from, int64_t to);

// What a floor earns over `seconds` at `ratePerSecond`: doubled while the booster runs.
double Earnings(double ratePerSecond, double seconds, bool booster);

// The pool after a credit: it does not grow past `cap`, but a pool already above it (an older
// save, a lowered cap) keeps what it holds. Never below 0.
double CreditPool(double pool, double credit, int32_t cap);

// One frame's step: a pool at or above its cap waits (tested before the add, so a pool may
// pass its cap by one frame's earnings).
double StepPool(double pool, double ratePerSecond, double frameSeconds, bool booster, int32_t cap);

// Whole coins of a pool, truncated toward zero, 0 for a negative or unreadable pool and
// saturating at the int32 limit.
int32_t WholeCoins(double pool);

// The pool after the double-coin reward: twice its whole coins, saturating at the int32 limit.
double DoubledPool(double pool);

// A window (booster, double-coin rest) runs while its end lies after now.
constexpr bool WindowRunning(int64_t end, int64_t now) { return end > now; }
// Whole seconds left of a window, 0 once it has ended.
int64_t WindowSecondsLeft(int64_t end, int64_t now);
// A window's end as it counts: no more than one window ahead of now (a saved end beyond that
// comes from a clock set back or a bad save).
constexpr int64_t ClampWindowEnd(int64_t end, int64_t now) {
  return end > now + kWindowTicks ? now + kWindowTicks : end;
}

}  // namespace floor_rules
