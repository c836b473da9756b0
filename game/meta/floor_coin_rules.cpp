/*
 * Computes floor earnings, pool limits and time windows without keeping any state; amounts pass
 * through Sane first, so a NaN or negative value cannot spread into a pool.
 */
#include "game/meta/floor_coin_rules.h"

#include <algorithm>
#include <limits>

namespace floor_rules {

namespace {
constexpr double kInt32Max = std::numeric_limits<int32_t>::max();

// NaN and anything below 0 count as 0.
double Sane(double value) { return value > 0 ? value : 0.0; }
}  // namespace

double ElapsedSeconds(int64_t from, int64_t to) {
  if (to <= from) return 0.0;
  return static_cast<double>(to - from) / kTicksPerSecond;
}

double Earnings(double ratePerSecond, double seconds, bool booster) {
  double sum = Sane(ratePerSecond) * Sane(seconds);
  return booster ? sum * kBoosterFactor : sum;
}

// With a cap of 100, a pool of 90 credited 20 becomes 100, while a pool of 120 stays at 120.
double CreditPool(double pool, double credit, int32_t cap) {
  pool = Sane(pool);
  const double grown = pool + Sane(credit);
  if (grown <= cap) return grown;
  return std::max(pool, static_cast<double>(std::max(cap, 0)));
}

double StepPool(double pool, double ratePerSecond, double frameSeconds, bool booster, int32_t cap) {
  pool = Sane(pool);
  if (pool >= cap) return pool;
  return pool + Earnings(ratePerSecond, frameSeconds, booster);
}

int32_t WholeCoins(double pool) {
  pool = Sane(pool);
  // Tested before the cast, since converting a double outside the int32 range is undefined.
  if (pool >= kInt32Max) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(pool);
}

// The fraction is dropped before doubling: 7.9 gives 14, not 15.
double DoubledPool(double pool) { return std::min(2.0 * WholeCoins(pool), kInt32Max); }

int64_t WindowSecondsLeft(int64_t end, int64_t now) {
  return end > now ? (end - now) / kTicksPerSecond : 0;
}

}  // namespace floor_rules
