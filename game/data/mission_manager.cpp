#include "game/data/mission_manager.h"

#include <spdlog/spdlog.h>

namespace {
constexpr std::array<std::string_view, 8> kNames = {"SpecialGift", "DailyGift", "WatchVideo", "Tutorial",
                                                    "Hint",        "Time",      "Master",     "NewGame"};

bool InRange(NameMission name) {
  auto i = static_cast<int32_t>(name);
  return i >= 0 && i < static_cast<int32_t>(kNames.size());
}
}  // namespace

std::string_view NameMissionName(NameMission name) {
  return InRange(name) ? kNames[static_cast<size_t>(name)] : std::string_view{};
}

void MissionManager::UpdateMissionProgress(NameMission name, int amount, int indexStar, bool hasShowPopup) {
  // The Time mission's producer repeats its call every frame until the star moves on.
  if (!calls_.empty()) {
    ProgressCall& last = calls_.back();
    if (last.name == name && last.amount == amount && last.indexStar == indexStar && last.hasShowPopup == hasShowPopup) {
      ++last.repeats;
      return;
    }
  }
  spdlog::info("mission {} +{} at star {}{}", NameMissionName(name), amount, indexStar, hasShowPopup ? "" : " (no popup)");
  calls_.push_back({name, amount, indexStar, hasShowPopup});
}

int MissionManager::GetMissionStarIndex(NameMission name) const {
  return InRange(name) ? starIndex_[static_cast<size_t>(name)] : 0;
}

void MissionManager::SetMissionStarIndex(NameMission name, int value) {
  if (InRange(name)) starIndex_[static_cast<size_t>(name)] = value;
}
