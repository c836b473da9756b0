// The seven-day daily reward's rules: the configuration asset of each day's coins, the roll of
// the cycle at load, and the coins a day pays. The popup and its tiles are in game/meta.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "game/data/game_data_save.h"

struct RewardConfig {
  std::string Key;
  int32_t Value = 0;
};
ENGINE_RECORD(RewardConfig, Key, Value)

struct DailyRewardConfigItem {
  std::vector<RewardConfig> Rewards;
};
ENGINE_RECORD(DailyRewardConfigItem, Rewards)

// "Data/DailyRewardConfig": index 0 is day 1. A day's base coins are its first reward's value.
struct DailyRewardConfig {
  std::vector<DailyRewardConfigItem> Days;
};
ENGINE_RECORD(DailyRewardConfig, Days)

namespace daily_reward {

constexpr int kDays = 7;

// Days 3 and 7 open a gift before they pay.
constexpr bool IsGiftDay(int index) { return index == 2 || index == 6; }

// The calendar day a stored day text names: the ISO form written now, or the older
// "MM/dd/yyyy". nullopt for anything else.
std::optional<engine::DateTime> ReadDay(std::string_view text);

// Advances the cycle once per launch, given the local date of today. The stored day is
// compared as a calendar date; a day that reads as neither form counts as another day.
void Roll(GameDataSave& save, const engine::DateTime& todayLocal);

// Base coins × the multiplier; 0 (logged) for a day the configuration lacks.
int32_t Coins(const DailyRewardConfig& config, int dayIndex);

std::string_view StateName(DailyRewardState state);

}  // namespace daily_reward
