/*
 * Grants the two video rewards of a floor and reads how long each still runs. A window is kept in
 * the floor record as its end in file time, so the time left is worked out from the clock on each
 * call and nothing counts down here. The Watch functions show the video and grant the reward
 * inside its callback, before the caller's own step.
 */
#include "game/meta/floor_rewards.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "game/data/floor_data.h"
#include "game/meta/floor_coin_rules.h"
#include "game/meta/floor_time_controller.h"
#include "services/ads/game_ads.h"
#include "services/analytics/game_tracking.h"

namespace floor_rewards {

namespace {

std::string IsoUtc(int64_t fileTime) {
  engine::DateTime t = engine::DateTime::FromFileTimeUtc(fileTime);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", t.Year(), t.Month(), t.Day(), t.Hour(),
                     t.Minute(), t.Second());
}

int64_t WindowEnd(int floorId, bool booster) {
  FloorData* data = FloorData::I();
  FloorUnlockInfo* floor = data ? data->GetFloorUnlockInfo(floorId) : nullptr;
  // On the file time scale 0 is an end long past, so a floor without a record has no window
  // running.
  if (!floor) return 0;
  return booster ? floor->boosterTime : floor->x2CoinTime;
}

int64_t SecondsLeft(int floorId, bool booster) {
  // One reading of the clock serves both the clamp and the subtraction, so they cannot disagree.
  const int64_t now = FloorData::NowFileTime();
  return floor_rules::WindowSecondsLeft(
      floor_rules::ClampWindowEnd(WindowEnd(floorId, booster), now), now);
}

}  // namespace

void Booster(int floorId) {
  FloorData* data = FloorData::I();
  if (!data || !data->GetFloorUnlockInfo(floorId)) return;
  GameTracking::TrackingUseBoosterBase(floorId);
  // Counted from now, so a booster used with ten minutes left restarts the window and does not add
  // to it.
  const int64_t end = FloorData::NowFileTime() + floor_rules::kWindowTicks;
  data->SetBoosterTime(floorId, engine::DateTime::FromFileTimeUtc(end));
  // The timer's flag follows the end every frame; it is set now so this frame earns double.
  if (FloorTimeController* timer = FloorTimeController::I();
      timer && static_cast<size_t>(floorId) < timer->isBoosterTime.size())
    timer->isBoosterTime[static_cast<size_t>(floorId)] = true;
  spdlog::info("floors: floor {} booster until {}", floorId, IsoUtc(end));
}

int32_t DoubleCoins(int floorId) {
  FloorData* data = FloorData::I();
  FloorTimeController* timer = FloorTimeController::I();
  if (!data || !timer || !data->GetFloorUnlockInfo(floorId)) return 0;
  GameTracking::TrackingUseX2CoinBase(floorId);
  // Read before the pool changes, since afterwards the old amount could not be logged or returned.
  const int32_t before = timer->GetNumCoins(floorId);
  // The reward is paid first: a kill before the top bar's count-up ends keeps it.
  timer->SetNumCoin(floorId,
                    floor_rules::DoubledPool(timer->currentValue[static_cast<size_t>(floorId)]));
  data->SetX2CoinsTime(floorId, engine::DateTime::FromFileTimeUtc(FloorData::NowFileTime() +
                                                                  floor_rules::kWindowTicks));
  spdlog::info("floors: floor {} double coins {} -> {}", floorId, before,
               timer->GetNumCoins(floorId));
  return before;
}

int64_t BoosterSecondsLeft(int floorId) { return SecondsLeft(floorId, true); }
int64_t DoubleCoinsSecondsLeft(int floorId) { return SecondsLeft(floorId, false); }

std::string Countdown(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  // 1799 seconds give 00:29:59. Hours are not wrapped at 24, so 90061 gives 25:01:01.
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void WatchBooster(int floorId, std::function<void()> after) {
  GameAds::ShowReward(
      [floorId, after = std::move(after)] {
        // The reward comes before the caller's step, which may read the new end.
        Booster(floorId);
        if (after) after();
      },
      "BoosterPopup", "UseBooster");
}

void WatchDoubleCoins(int floorId, std::function<void(int32_t)> after) {
  GameAds::ShowReward(
      [floorId, after = std::move(after)] {
        const int32_t before = DoubleCoins(floorId);
        if (after) after(before);
      },
      "BoosterPopup", "UseBooster");
}

}  // namespace floor_rewards
