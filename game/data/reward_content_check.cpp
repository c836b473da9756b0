/*
 * Collects content errors in a ContentReport instead of stopping at the first one, so a single run
 * lists every problem it can find. CheckRewardContent loads the two records and hands each to its
 * own check only when loading succeeded; the other two functions take records already in memory.
 * List lengths are compared with the counts the game code is built for, and the mission flags with
 * the table below, because the position in the list decides which mission an entry is.
 */
#include "game/data/reward_content_check.h"

#include <fmt/format.h>

#include "engine/resources/resources.h"
#include "game/data/mission_rules.h"

namespace {

// The producers' fixed stars and the one-action first stars assume these flags.
struct MissionRule {
  bool increase;
  bool daily;
};
// Indexed by the NameMission value, like missionInfors, so the rows must stay in enum order. Rows
// 3 and 6 are the ones that expect both flags to be off.
constexpr MissionRule kRules[missions::kMissions] = {
    {true, true}, {true, true}, {true, true},   {false, false},
    {true, true}, {true, true}, {false, false}, {true, true},
};

}  // namespace

void CheckDailyRewardConfig(const DailyRewardConfig& config, ContentReport& report) {
  // A wrong count is reported, yet the days that do exist are still checked below.
  if (config.Days.size() != static_cast<size_t>(daily_reward::kDays))
    report.Error("daily-config", fmt::format("Data/DailyRewardConfig has {} days; it needs {}",
                                             config.Days.size(), daily_reward::kDays));
  // Only the first reward of a day has to pay; the emptiness test comes first so that Rewards[0]
  // exists. The message counts days from 1, so index 0 is reported as day 1.
  for (size_t d = 0; d < config.Days.size(); ++d)
    if (config.Days[d].Rewards.empty() || config.Days[d].Rewards[0].Value <= 0)
      report.Error("daily-config",
                   fmt::format("Data/DailyRewardConfig: day {} pays no coins", d + 1));
}

void CheckMissionConfig(const MissionConfig& config, const std::set<std::string>& terms,
                        ContentReport& report) {
  const auto& infos = config.missionInfors;
  if (infos.size() != static_cast<size_t>(missions::kMissions))
    report.Error("mission-config", fmt::format("Data/MissionConfig has {} missions; it needs {}",
                                               infos.size(), missions::kMissions));
  auto term = [&](const std::string& t, const std::string& what) {
    if (!terms.contains(t)) report.Error("terms", fmt::format("Strings/en lacks {} ({})", t, what));
  };
  // Bounded by both sizes: a list of 5 is checked at 0 to 4, and entries beyond kMissions are
  // ignored, so kRules[m] stays inside its table.
  for (size_t m = 0; m < infos.size() && m < static_cast<size_t>(missions::kMissions); ++m) {
    const MissionInfor& info = infos[m];
    const auto name = static_cast<NameMission>(m);
    const std::string label = fmt::format("Data/MissionConfig: {}", missions::Name(name));
    // The rules applied below follow the position m, even when the stored enumName disagrees with
    // it.
    if (info.enumName != name) report.Error("mission-config", label + " is not in mission order");
    term(info.nameMission, "mission title");
    const int stars = missions::kStarCount[m];
    if (info.starInfors.size() != static_cast<size_t>(stars))
      report.Error("mission-config", fmt::format("{} has {} stars; it needs {}", label,
                                                 info.starInfors.size(), stars));
    if (info.increaseIndexStarAfterClaim != kRules[m].increase)
      report.Error("mission-flags", fmt::format("{}: increaseIndexStarAfterClaim must be {}", label,
                                                kRules[m].increase));
    if (info.hasResetInNewDay != kRules[m].daily)
      report.Error("mission-flags",
                   fmt::format("{}: hasResetInNewDay must be {}", label, kRules[m].daily));
    const bool carries = info.increaseIndexStarAfterClaim && !info.resetProgressWhenRefresh;
    for (size_t s = 0; s < info.starInfors.size(); ++s) {
      const StarInfor& star = info.starInfors[s];
      term(star.descriptionStar, "mission star task");
      if (star.amountProgress <= 0 || star.amountReward <= 0)
        report.Error("mission-config",
                     fmt::format("{} star {}: target and reward must be above 0", label, s));
      // Compares with the star before, so s = 0 is exempt. With targets 3, 5, 5 star 2 is
      // reported, since 5 does not exceed 5; when progress is reset, equal or falling targets
      // pass.
      if (carries && s > 0 && star.amountProgress <= info.starInfors[s - 1].amountProgress)
        report.Error(
            "mission-flags",
            fmt::format("{} star {}: progress carries over, so targets must rise", label, s));
    }
    // The Time producer adds 1 per play-time threshold.
    if (name == NameMission::Time && !info.resetProgressWhenRefresh) {
      // Star index 0 needs target 1, index 1 needs 2 and so on; each star that differs adds its
      // own error.
      for (size_t s = 0; s < info.starInfors.size(); ++s)
        if (info.starInfors[s].amountProgress != static_cast<int32_t>(s) + 1)
          report.Error("mission-flags",
                       label + ": without resetProgressWhenRefresh the targets must be 1, 2, 3, 4");
    }
    // Time is exempt from this rule, and an empty star list is skipped because it has no first
    // target to read.
    if (kRules[m].increase && !info.starInfors.empty() && info.starInfors[0].amountProgress != 1 &&
        name != NameMission::Time)
      report.Error("mission-config", label + ": one action must reach the first star");
  }
}

void CheckRewardContent(const std::set<std::string>& terms, ContentReport& report) {
  DailyRewardConfig daily;
  if (!engine::Resources::LoadRecord("Data/DailyRewardConfig", daily))
    report.Error("daily-config", "Data/DailyRewardConfig is missing or broken");
  else
    CheckDailyRewardConfig(daily, report);
  MissionConfig missionConfig;
  if (!engine::Resources::LoadRecord("Data/MissionConfig", missionConfig))
    report.Error("mission-config", "Data/MissionConfig is missing or broken");
  else
    CheckMissionConfig(missionConfig, terms, report);
  // Checked even if a record failed to load, as these terms do not depend on either one.
  for (const char* t : {"TXT_DAY", "TXT_TODAY", "TXT_CLAIM1", "TXT_CLAIMED"})
    if (!terms.contains(t)) report.Error("terms", fmt::format("Strings/en lacks {}", t));
}
