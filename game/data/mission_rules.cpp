/*
 * Holds the missions' rules as free functions that change the SaveGameData passed in and keep no
 * state of their own. A mission's NameMission value is its position in the name table, the list
 * arrays and the configuration alike. Normalise must run on a loaded record first, because
 * AddProgress, Claim and ResetMission index its per-mission lists without checking their size.
 * After that AddProgress fills a star, IsClaimable compares it with its target, Claim pays it
 * once, and CheckReset clears the daily missions when the day or year changes.
 */
#include "game/data/mission_rules.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>

namespace missions {
namespace {

// The order must follow NameMission; Normalise also builds the logged list names from these, such
// as starTutorial.
constexpr std::array<std::string_view, kMissions> kNames = {
    "SpecialGift", "DailyGift", "WatchVideo", "Tutorial", "Hint", "Time", "Master", "NewGame"};

size_t Index(NameMission name) { return static_cast<size_t>(name); }

// A template so that one list serves const and mutable records. The array holds pointers into the
// record, so an element stays usable after the temporary array is gone; the order must follow
// NameMission.
template <class Data>
auto StarLists(Data& d) {
  return std::array{&d.starSpecialGift, &d.starDailyGift, &d.starWatchVideo, &d.starTutorial,
                    &d.starHint,        &d.starTime,      &d.starMaster,     &d.starNewGame};
}

template <class Data>
auto ProgressLists(Data& d) {
  return std::array{&d.progressSpecialGift, &d.progressDailyGift, &d.progressWatchVideo,
                    &d.progressTutorial,    &d.progressHint,      &d.progressTime,
                    &d.progressMaster,      &d.progressNewGame};
}

// Pads or cuts a saved list to `count`; a list that had entries but the wrong number is logged.
template <class T>
void Fit(std::vector<T>& list, size_t count, T fill, std::string_view name) {
  if (list.size() == count) return;
  // An empty list is filled silently; with count 3, {5, 6} becomes {5, 6, 0} and {5, 6, 7, 8}
  // becomes {5, 6, 7}.
  if (!list.empty())
    spdlog::warn("missions: saved list {} had {} entries; {} to {}", name, list.size(),
                 list.size() > count ? "cut" : "padded", count);
  list.resize(count, fill);
}

// The stars both the record and the configuration have.
int StarsOf(const SaveGameData& data, const MissionInfor& info, NameMission name) {
  const auto* stars = Stars(data, name);
  const auto* progress = Progress(data, name);
  if (!stars || !progress) return 0;
  // The smallest of the three sizes bounds each index: 2 configured stars against saved lists of 3
  // give 2.
  return static_cast<int>(std::min({info.starInfors.size(), stars->size(), progress->size()}));
}

}  // namespace

std::string_view Name(NameMission name) { return InRange(name) ? kNames[Index(name)] : ""; }

bool InRange(NameMission name) {
  auto i = static_cast<int32_t>(name);
  return i >= 0 && i < kMissions;
}

std::vector<bool>* Stars(SaveGameData& data, NameMission name) {
  return InRange(name) ? StarLists(data)[Index(name)] : nullptr;
}
std::vector<int32_t>* Progress(SaveGameData& data, NameMission name) {
  return InRange(name) ? ProgressLists(data)[Index(name)] : nullptr;
}
const std::vector<bool>* Stars(const SaveGameData& data, NameMission name) {
  return InRange(name) ? StarLists(data)[Index(name)] : nullptr;
}
const std::vector<int32_t>* Progress(const SaveGameData& data, NameMission name) {
  return InRange(name) ? ProgressLists(data)[Index(name)] : nullptr;
}

const MissionInfor* Info(const MissionConfig& config, NameMission name) {
  // Looks up by position; the entry's own id and enumName are not consulted, so the configuration
  // must list missions in enum order.
  if (!InRange(name) || Index(name) >= config.missionInfors.size()) return nullptr;
  return &config.missionInfors[Index(name)];
}

ProgressResult AddProgress(SaveGameData& data, const MissionConfig& config, NameMission name,
                           int amount, int indexStar, bool hasShowPopup) {
  ProgressResult result;
  const MissionInfor* info = Info(config, name);
  if (!info) return result;  // no configuration: the mission is inert
  const int stars = StarsOf(data, *info, name);
  if (indexStar < 0 || indexStar >= stars) {
    spdlog::warn("missions: star {} is outside {} ({} stars); nothing changes", indexStar,
                 Name(name), stars);
    return result;
  }
  const auto s = static_cast<size_t>(indexStar);
  const StarInfor& star = info->starInfors[s];
  std::vector<int32_t>& progress = *Progress(data, name);
  // A star at its target or already claimed takes no more, so repeated calls do not queue it for
  // the popup again.
  if (progress[s] >= star.amountProgress || (*Stars(data, name))[s]) return result;

  // Added in 64 bits and clamped: 2147483000 + 1000 stores 2147483647 instead of overflowing.
  const int64_t sum = static_cast<int64_t>(progress[s]) + amount;
  const auto b = static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                          std::numeric_limits<int32_t>::max()));
  progress[s] = b;
  result.changed = true;
  // Without hasShowPopup the progress is kept and the star can become claimable, but no popup
  // entry is made and the current star stays.
  if (!hasShowPopup || b < star.amountProgress) return result;

  spdlog::info("mission {} star {} reached", Name(name), indexStar);
  result.reached = MissionPoupInfor{*info, indexStar, star.amountReward};
  int32_t& current = data.missionStarIndex[Index(name)];
  if (info->increaseIndexStarAfterClaim) {
    // The last star has no successor; this test also keeps s + 1 inside the progress list.
    if (indexStar < stars - 1) {
      current = indexStar + 1;
      // For targets 10 and 20, reaching 12 on the first star starts the second at 12.
      if (!info->resetProgressWhenRefresh) progress[s + 1] = b;  // progress carries over
    }
  } else {
    // Here the current star becomes the first unclaimed one: with claims {true, false, false},
    // reaching star 2 sets it to 1. The star just reached is unclaimed, so the loop finds one.
    const std::vector<bool>& claimed = *Stars(data, name);
    current = stars - 1;
    for (int i = 0; i < stars; ++i) {
      if (!claimed[static_cast<size_t>(i)]) {
        current = i;
        break;
      }
    }
  }
  return result;
}

bool AllClaimed(const SaveGameData& data, NameMission name) {
  const auto* stars = Stars(data, name);
  return !stars || std::all_of(stars->begin(), stars->end(), [](bool b) { return b; });
}

bool IsClaimable(const SaveGameData& data, const MissionConfig& config, NameMission name,
                 int indexStar) {
  const MissionInfor* info = Info(config, name);
  if (!info || indexStar < 0 || indexStar >= StarsOf(data, *info, name)) return false;
  const auto s = static_cast<size_t>(indexStar);
  return !(*Stars(data, name))[s] &&
         (*Progress(data, name))[s] >= info->starInfors[s].amountProgress;
}

std::optional<int32_t> Claim(SaveGameData& data, const MissionConfig& config, NameMission name,
                             int indexStar) {
  // Passing this check proves the mission and star exist, so the dereferences below need no tests
  // of their own.
  if (!IsClaimable(data, config, name, indexStar)) return std::nullopt;
  (*Stars(data, name))[static_cast<size_t>(indexStar)] = true;
  // Computed after the star's flag is set, so claiming the last open star turns it true.
  data.missionClaimed[Index(name)] = AllClaimed(data, name);
  return std::max(0, Info(config, name)->starInfors[static_cast<size_t>(indexStar)].amountReward);
}

bool ResetMission(SaveGameData& data, const MissionConfig& config, NameMission name) {
  const MissionInfor* info = Info(config, name);
  if (!info || !info->hasResetInNewDay) return false;
  data.missionStarIndex[Index(name)] = 0;
  data.missionClaimed[Index(name)] = false;
  auto& stars = *Stars(data, name);
  std::fill(stars.begin(), stars.end(), false);
  auto& progress = *Progress(data, name);
  std::fill(progress.begin(), progress.end(), 0);
  return true;
}

std::optional<int> CheckReset(SaveGameData& data, const MissionConfig& config,
                              const engine::DateTime& utcNow) {
  const int day = utcNow.DayOfYear(), year = utcNow.Year();
  if (day == data.CurrentDay && year == data.CurrentYear) return std::nullopt;
  // Stamped even when no mission resets, so later calls on the same day return early.
  data.CurrentDay = day;
  data.CurrentYear = year;
  int reset = 0;
  for (int m = 0; m < kMissions; ++m)
    if (ResetMission(data, config, static_cast<NameMission>(m))) ++reset;
  spdlog::info("missions: new UTC day {:04}-{:03}; {} missions reset", year, day, reset);
  return reset;
}

void Normalise(SaveGameData& data, const engine::DateTime& utcNow) {
  // A record without a day takes today's, so a CheckReset later that day resets nothing.
  if (data.CurrentDay < 0) data.CurrentDay = utcNow.DayOfYear();
  if (data.CurrentYear < 0) data.CurrentYear = utcNow.Year();
  const auto missions = static_cast<size_t>(kMissions);
  Fit(data.missionProgress, missions, 0, "missionProgress");
  Fit(data.missionStarIndex, missions, 0, "missionStarIndex");
  Fit(data.missionClaimed, missions, false, "missionClaimed");
  auto stars = StarLists(data);
  auto progress = ProgressLists(data);
  for (size_t m = 0; m < missions; ++m) {
    const auto count = static_cast<size_t>(kStarCount[m]);
    const std::string star = "star" + std::string(kNames[m]);
    Fit(*stars[m], count, false, star);
    Fit(*progress[m], count, 0, "progress" + std::string(kNames[m]));
    for (int32_t& p : *progress[m]) p = std::max(p, 0);
    int32_t& index = data.missionStarIndex[m];
    if (index < 0 || index >= kStarCount[m]) {
      spdlog::warn("missions: saved star index {} of {} is outside its {} stars; clamped", index,
                   kNames[m], kStarCount[m]);
      // An index of 9 for the four stars of Time becomes 3.
      index = std::clamp(index, 0, kStarCount[m] - 1);
    }
  }
}

}  // namespace missions
