#include "game/data/mission_manager.h"

#include <spdlog/spdlog.h>

#include "framework/save/save_game_manager.h"
#include "framework/save/saved_record.h"
#include "framework/utility/utility.h"

namespace {
constexpr std::array<std::string_view, 8> kNames = {
    "SpecialGift", "DailyGift", "WatchVideo", "Tutorial", "Hint", "Time", "Master", "NewGame"};

bool InRange(NameMission name) {
  auto i = static_cast<int32_t>(name);
  return i >= 0 && i < static_cast<int32_t>(kNames.size());
}
}  // namespace

std::string_view NameMissionName(NameMission name) {
  return InRange(name) ? kNames[static_cast<size_t>(name)] : std::string_view{};
}

void MissionManager::UpdateMissionProgress(NameMission name, int amount, int indexStar,
                                           bool hasShowPopup) {
  // The Time mission's producer repeats its call every frame until the star moves on.
  if (!calls_.empty()) {
    ProgressCall& last = calls_.back();
    if (last.name == name && last.amount == amount && last.indexStar == indexStar &&
        last.hasShowPopup == hasShowPopup) {
      ++last.repeats;
      return;
    }
  }
  spdlog::info("mission {} +{} at star {}{}", NameMissionName(name), amount, indexStar,
               hasShowPopup ? "" : " (no popup)");
  calls_.push_back({name, amount, indexStar, hasShowPopup});
}

int MissionManager::GetMissionStarIndex(NameMission name) const {
  auto i = static_cast<size_t>(name);
  return InRange(name) && i < Data.missionStarIndex.size() ? Data.missionStarIndex[i] : 0;
}

void MissionManager::SetMissionStarIndex(NameMission name, int value) {
  if (!InRange(name)) return;
  auto i = static_cast<size_t>(name);
  if (Data.missionStarIndex.size() <= i) Data.missionStarIndex.resize(kNames.size(), 0);
  Data.missionStarIndex[i] = value;
  dataChanged_ = true;
}

void MissionManager::RegisterSaveData() {
  ZelkFramework::SaveGameManager::I().RegisterMandatoryData(kSaveName, this);
}

void MissionManager::SetData(const std::string& data) {
  SaveGameData loaded = ZelkFramework::ReadSavedRecord<SaveGameData>(data, kSaveName);
  // The framework clock's UTC day, as the daily check compares it.
  if (loaded.CurrentDay < 0)
    loaded.CurrentDay = ZelkFramework::Utility::GetCurrentTime().DayOfYear();
  const size_t missions = kNames.size();
  if (loaded.missionProgress.empty()) loaded.missionProgress.assign(missions, 0);
  if (loaded.missionClaimed.empty()) loaded.missionClaimed.assign(missions, false);
  if (loaded.missionStarIndex.empty()) loaded.missionStarIndex.assign(missions, 0);
  std::vector<bool>* stars[] = {
      &loaded.starSpecialGift, &loaded.starDailyGift, &loaded.starWatchVideo, &loaded.starTutorial,
      &loaded.starHint,        &loaded.starTime,      &loaded.starMaster,     &loaded.starNewGame};
  std::vector<int32_t>* progress[] = {&loaded.progressSpecialGift, &loaded.progressDailyGift,
                                      &loaded.progressWatchVideo,  &loaded.progressTutorial,
                                      &loaded.progressHint,        &loaded.progressTime,
                                      &loaded.progressMaster,      &loaded.progressNewGame};
  // A list that has entries keeps them, whatever its length.
  for (size_t m = 0; m < missions; ++m) {
    auto count = static_cast<size_t>(kStarCount[m]);
    if (stars[m]->empty()) stars[m]->assign(count, false);
    if (progress[m]->empty()) progress[m]->assign(count, 0);
  }
  Data = std::move(loaded);
}
