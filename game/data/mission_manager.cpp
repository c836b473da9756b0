/*
 * Owns the missions' saved record and applies the rules of the missions namespace to it. A call to
 * UpdateMissionProgress is logged, the day is checked, progress is added, and a reached star joins
 * listMissionPopup, which is pushed to the canvas unless a popup is already shown. Methods that
 * alter the record raise dataChanged_, and star or progress lookups outside the record fall back
 * to zero or an empty list. missionConfig must be filled before progress can count, since a
 * mission without an entry is inert.
 */
#include "game/data/mission_manager.h"

#include <spdlog/spdlog.h>

#include "engine/resources/resources.h"
#include "framework/save/save_game_manager.h"
#include "framework/save/saved_record.h"
#include "framework/ui/canvas_manager.h"
#include "framework/utility/utility.h"
#include "game/data/screen_identifiers.h"

namespace {
constexpr size_t kKeptCalls = 32;
}  // namespace

std::string_view NameMissionName(NameMission name) { return missions::Name(name); }

MissionConfig LoadMissionConfig() {
  MissionConfig config;
  if (!engine::Resources::LoadRecord("Data/MissionConfig", config)) {
    spdlog::error("missions: Data/MissionConfig is missing or does not read; missions are inert");
    return {};
  }
  // Missions are found by position, so with 6 entries NameMission values 6 and 7 have no
  // configuration.
  if (config.missionInfors.size() < static_cast<size_t>(missions::kMissions))
    spdlog::error("missions: Data/MissionConfig has {} of the {} missions; the rest are inert",
                  config.missionInfors.size(), missions::kMissions);
  return config;
}

void MissionManager::Record(NameMission name, int amount, int indexStar, bool hasShowPopup) {
  // The Time producer repeats its call every frame until its star moves on.
  if (!calls_.empty()) {
    ProgressCall& last = calls_.back();
    // Only back-to-back repeats are folded: three equal calls make one entry with repeats 2, while
    // A, B, A makes three entries.
    if (last.name == name && last.amount == amount && last.indexStar == indexStar &&
        last.hasShowPopup == hasShowPopup) {
      ++last.repeats;
      return;
    }
  }
  // Dropping the oldest entry first keeps the log at 32 at most.
  if (calls_.size() >= kKeptCalls) calls_.erase(calls_.begin());
  calls_.push_back({name, amount, indexStar, hasShowPopup});
}

void MissionManager::UpdateMissionProgress(NameMission name, int amount, int indexStar,
                                           bool hasShowPopup) {
  // Logged before the rules run, so calls they refuse appear too.
  Record(name, amount, indexStar, hasShowPopup);
  // The day's check first: progress made early on a new day counts for that day, and the
  // missions page's own check later that day does not wipe it.
  CheckReset();
  missions::ProgressResult result =
      missions::AddProgress(Data, missionConfig, name, amount, indexStar, hasShowPopup);
  if (result.changed) dataChanged_ = true;
  if (!result.reached) return;
  listMissionPopup.push_back(std::move(*result.reached));
  // A popup already shown keeps its rows; the star waits in the list for the next one.
  if (hasShowMissionPopup) return;
  // The list's own address is passed, so the popup works on this vector and not on a copy.
  ZelkFramework::CanvasManager::Push(ScreenIdentifiers::MissionPopup, {&listMissionPopup});
}

int MissionManager::GetMissionStarIndex(NameMission name) const {
  auto i = static_cast<size_t>(name);
  return missions::InRange(name) && i < Data.missionStarIndex.size() ? Data.missionStarIndex[i] : 0;
}

void MissionManager::SetMissionStarIndex(NameMission name, int value) {
  if (!missions::InRange(name)) return;
  auto i = static_cast<size_t>(name);
  // Grows straight to eight entries, not to i + 1, so every mission has an index afterwards.
  if (Data.missionStarIndex.size() <= i) Data.missionStarIndex.resize(missions::kMissions, 0);
  Data.missionStarIndex[i] = value;
  dataChanged_ = true;
}

std::vector<bool>& MissionManager::GetListStar(NameMission name) {
  if (auto* list = missions::Stars(Data, name)) return *list;
  // The fallback is shared and writable, so it is emptied before each use in case an earlier
  // caller added to it.
  noStars_.clear();
  return noStars_;
}

std::vector<int32_t>& MissionManager::GetListProgress(NameMission name) {
  if (auto* list = missions::Progress(Data, name)) return *list;
  noProgress_.clear();
  return noProgress_;
}

int MissionManager::GetValueListProgress(NameMission name, int indexStar) const {
  const auto* list = missions::Progress(Data, name);
  if (!list || indexStar < 0 || static_cast<size_t>(indexStar) >= list->size()) return 0;
  return (*list)[static_cast<size_t>(indexStar)];
}

void MissionManager::SetValueListProgress(NameMission name, int indexStar, int value) {
  auto* list = missions::Progress(Data, name);
  if (!list || indexStar < 0 || static_cast<size_t>(indexStar) >= list->size()) {
    spdlog::warn("missions: star {} is outside {}; nothing changes", indexStar,
                 missions::Name(name));
    return;
  }
  (*list)[static_cast<size_t>(indexStar)] = value;
  dataChanged_ = true;
}

void MissionManager::UpdateStarMission(NameMission name, int id, bool value) {
  // Only the star's flag changes here; missionClaimed is left alone, whereas ClaimStar updates
  // both.
  auto* list = missions::Stars(Data, name);
  if (!list || id < 0 || static_cast<size_t>(id) >= list->size()) {
    spdlog::warn("missions: star {} is outside {}; nothing changes", id, missions::Name(name));
    return;
  }
  (*list)[static_cast<size_t>(id)] = value;
  dataChanged_ = true;
}

bool MissionManager::hasGetAllRewardMission(NameMission name) const {
  return missions::AllClaimed(Data, name);
}

void MissionManager::UpdateMissionClaim(int id, bool value) {
  if (id < 0 || static_cast<size_t>(id) >= Data.missionClaimed.size()) return;
  Data.missionClaimed[static_cast<size_t>(id)] = value;
  dataChanged_ = true;
}

bool MissionManager::GetMissionClaim(int id) const {
  return id >= 0 && static_cast<size_t>(id) < Data.missionClaimed.size() &&
         Data.missionClaimed[static_cast<size_t>(id)];
}

int32_t MissionManager::ClaimStar(NameMission name, int indexStar) {
  const std::optional<int32_t> coins = missions::Claim(Data, missionConfig, name, indexStar);
  // A 0 can also come from a star that was claimed but pays nothing, and that claim still marks
  // the record.
  if (!coins) return 0;
  dataChanged_ = true;
  return *coins;
}

bool MissionManager::IsStarClaimable(NameMission name, int indexStar) const {
  return missions::IsClaimable(Data, missionConfig, name, indexStar);
}

void MissionManager::CheckReset() {
  // This tests whether the optional holds a value, not the count in it: a new day that resets 0
  // missions still changed the stored day and must be marked.
  if (missions::CheckReset(Data, missionConfig, ZelkFramework::Utility::GetCurrentTime()))
    dataChanged_ = true;
}

void MissionManager::ResetMission(NameMission name) {
  if (missions::ResetMission(Data, missionConfig, name)) dataChanged_ = true;
}

void MissionManager::RegisterSaveData() {
  ZelkFramework::SaveGameManager::I().RegisterMandatoryData(kSaveName, this);
}

void MissionManager::SetData(const std::string& data) {
  // Repaired in a local first, so Data does not receive lists of the wrong length from a save.
  SaveGameData loaded = ZelkFramework::ReadSavedRecord<SaveGameData>(data, kSaveName);
  // The framework clock's UTC day, as the daily check compares it.
  missions::Normalise(loaded, ZelkFramework::Utility::GetCurrentTime());
  Data = std::move(loaded);
}
