/*
 * Keeps the saved seven-day reward cycle in step with the calendar and works out what a day pays.
 * Roll first repairs the saved index and day list, then compares the saved date, read by ReadDay,
 * with today and decides whether the cycle stays or moves on. Coins reads the configuration alone
 * and changes nothing in the save.
 */
#include "game/data/daily_reward.h"

#include <spdlog/spdlog.h>

#include <limits>

#include "game/data/global_info.h"

namespace daily_reward {

std::optional<engine::DateTime> ReadDay(std::string_view text) {
  engine::DateTime day;
  if (engine::DateTime::TryParseIsoDate(text, day, engine::DateTimeKind::Local)) return day;
  // Only the date form; a date and time is not a day text.
  if (text.size() == 10 && engine::DateTime::TryParse(text, day, engine::DateTimeKind::Local))
    return day;
  return std::nullopt;
}

// The saved date is written here only when it is empty, so code that claims a day has to store
// that date itself: with an older date left in place, a second Roll on the same day would advance
// again.
void Roll(GameDataSave& save, const engine::DateTime& todayLocal) {
  auto& days = save.DailyRewardUnlocks;
  // Both repairs come before any use of the index: with the index in 0 to 6 and exactly seven
  // entries, the lookups below cannot run out of range.
  if (save.DailyRewardCurrentDay < 0 || save.DailyRewardCurrentDay >= kDays) {
    spdlog::warn("daily reward: saved day {} is out of range; back to the first day",
                 save.DailyRewardCurrentDay);
    save.DailyRewardCurrentDay = 0;
  }
  if (days.size() != static_cast<size_t>(kDays))
    days.resize(kDays, DailyRewardUnlock{DailyRewardState::NextDay});
  for (auto& d : days)
    if (d.State != DailyRewardState::Claimed && d.State != DailyRewardState::Ready)
      d.State = DailyRewardState::NextDay;  // also a stored value outside the three

  const engine::DateTime today = todayLocal.Date();
  auto report = [&save, &today, &days] {
    auto i = static_cast<size_t>(save.DailyRewardCurrentDay);
    spdlog::info("daily reward: today {} is day {} ({})", today.ToIsoDateString(), i + 1,
                 StateName(days[i].State));
  };
  if (save.DailyRewardDay.empty()) {
    days[0].State = DailyRewardState::Ready;
    save.DailyRewardDay = today.ToIsoDateString();
    save.DailyRewardCurrentDay = 0;
    report();
    return;
  }
  const std::optional<engine::DateTime> stored = ReadDay(save.DailyRewardDay);
  if (!stored) {
    spdlog::warn("daily reward: saved day \"{}\" is not a date; it counts as another day",
                 save.DailyRewardDay);
  } else if (stored->Date() == today) {
    // A day claimed today stays claimed, whatever language or region the date was written in.
    report();
    return;
  } else if (stored->Date() > today) {
    // Only logged: the cycle then goes on as it does for an earlier date.
    spdlog::warn("daily reward: saved day {} is after today {}; the clock was set back",
                 stored->ToIsoDateString(), today.ToIsoDateString());
  }
  DailyRewardState& current = days[static_cast<size_t>(save.DailyRewardCurrentDay)].State;
  if (current == DailyRewardState::NextDay) {
    // Only a padded or repaired list leaves the current day waiting; a new day makes it due.
    current = DailyRewardState::Ready;
  } else if (current == DailyRewardState::Claimed) {
    save.DailyRewardCurrentDay += 1;
    // After day 7 is claimed the index goes from 6 to 7, so every day returns to NextDay and the
    // first becomes Ready below.
    if (save.DailyRewardCurrentDay >= kDays) {
      for (auto& d : days) d.State = DailyRewardState::NextDay;
      save.DailyRewardCurrentDay = 0;
    }
    days[static_cast<size_t>(save.DailyRewardCurrentDay)].State = DailyRewardState::Ready;
  }
  // A Ready day waits however long the player stays away.
  report();
}

int32_t Coins(const DailyRewardConfig& config, int dayIndex) {
  if (dayIndex < 0 || static_cast<size_t>(dayIndex) >= config.Days.size() ||
      config.Days[static_cast<size_t>(dayIndex)].Rewards.empty()) {
    spdlog::error("daily reward: the configuration has no coins for day {}; it pays 0",
                  dayIndex + 1);
    return 0;
  }
  // Widened before multiplying so a large value cannot wrap: 2,000,000,000 times 2 gives
  // 4,000,000,000, which is paid as 2,147,483,647.
  const int64_t coins =
      static_cast<int64_t>(config.Days[static_cast<size_t>(dayIndex)].Rewards[0].Value) *
      GlobalInfo::DailyRewardMultiplier;
  if (coins < 0) return 0;
  return coins > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                     : static_cast<int32_t>(coins);
}

std::string_view StateName(DailyRewardState state) {
  switch (state) {
    case DailyRewardState::Claimed:
      return "Claimed";
    case DailyRewardState::Ready:
      return "Ready";
    case DailyRewardState::NextDay:
      return "NextDay";
  }
  return "unknown";
}

}  // namespace daily_reward
