/*
 * Moves settings both ways between GameData and the remote configuration: SetupDefaultConfig hands
 * out the present values as defaults, and UpdateGameParams brings server values back, some into
 * GameData and the rest into mSaveData. The force-item text has two ways in, a fetched value and
 * the record given to SetData, and both pass through LoadForceItem. That fills a static set which
 * IsForceItem reads, so the saved list answers only once SetData has run.
 */
#include "services/remote_config/game_remote_config.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <limits>

#include "framework/save/save_game_manager.h"
#include "framework/save/saved_record.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "services/remote_config/remote_value_rules.h"

namespace {

// Returns a view into the caller's text, not a copy, so the result must not outlive it. A blank
// text leaves early, so the second search is sure to find a character.
std::string_view Trim(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\n";
  size_t first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

using ZelkFramework::FirebaseService::JoinList;
using ZelkFramework::FirebaseService::ReadLevelList;

// The length of the Story level list, the bound of every Story index a remote list names.
size_t StoryLevelCount() {
  const ModeInfoItem* story = GlobalInfo::ModeInfo.GetMode(GameMode::Story);
  // A missing Story mode counts as zero levels, and ReadLevelList then refuses every index.
  return story ? story->levels.size() : 0;
}

}  // namespace

void GameRemoteConfig::SetupDefaultConfig(Defaults defaults) {
  if (GameData* data = GameData::I()) {
    defaults[REWARD_BOX_RATE] = data->RewardBoxRate();
    defaults[SWITCH_BUTTON_PERCENT] = int64_t{data->SwitchButtonPercent()};
    defaults[STORY_LEVEL_SORT] = data->StoryLevelSort();
    defaults[STORY_TUTORIAL_LEVEL_LIST] = data->StoryTutorialLevelList();
    defaults[CROSSPROMOTE_ID_STRING] = data->CrossPromoteID();
  }
  // Runs with or without GameData, so the framework's own defaults are set up in either case.
  FirebaseRemoteConfig::SetupDefaultConfig(std::move(defaults));
}

void GameRemoteConfig::UpdateGameParams() {
  FirebaseRemoteConfig::UpdateGameParams();
  GameData* data = GameData::I();
  // Without GameData the game's keys, the save and the event are all skipped; the framework's keys
  // have been applied by then.
  if (!data) return;

  if (auto v = GetValue(REWARD_BOX_RATE)) {
    data->SetRewardBoxRate(v->GetStringValue());
    LogApplied(REWARD_BOX_RATE, v->GetStringValue());
  }
  if (auto v = GetValue(SWITCH_BUTTON_PERCENT)) {
    if (auto percent = ZelkFramework::FirebaseService::ParseInt32(v->GetStringValue())) {
      data->SetSwitchButtonPercent(*percent);
      LogApplied(SWITCH_BUTTON_PERCENT, std::to_string(*percent));
    } else {
      LogRejected(SWITCH_BUTTON_PERCENT, v->GetStringValue(),
                  fmt::format("not a whole number; it stays {}", data->SwitchButtonPercent()));
    }
  }
  if (auto v = GetValue(LEVEL_FORCE_STRING)) {
    // An empty text also reports true, so it is stored below and clears the saved list, although
    // the set in memory stays.
    if (LoadForceItem(v->GetStringValue())) {
      mSaveData.levelForceItemData = v->GetStringValue();
      SetDataChanged(true);
      LogApplied(LEVEL_FORCE_STRING, v->GetStringValue().empty() ? "(empty)" : v->GetStringValue());
    } else {
      LogRejected(LEVEL_FORCE_STRING, v->GetStringValue(), "it names no level; the set stays");
    }
  }
  if (auto v = GetValue(INTERSTITIAL_STEP)) {
    if (auto step = v->GetLongValue()) {
      // Clamping comes before the narrowing cast, which would otherwise change the number: 40000
      // is kept as 32767 and logged as clamped from 40000.
      int64_t kept = std::clamp<int64_t>(*step, std::numeric_limits<int16_t>::min(),
                                         std::numeric_limits<int16_t>::max());
      mSaveData.interstitialStep = static_cast<int16_t>(kept);
      SetDataChanged(true);
      LogApplied(INTERSTITIAL_STEP, std::to_string(kept),
                 kept != *step ? fmt::format("clamped from {}", *step) : "");
    } else {
      LogRejected(INTERSTITIAL_STEP, v->GetStringValue(),
                  fmt::format("not a whole number; it stays {}", mSaveData.interstitialStep));
    }
  }
  if (auto v = GetValue(USE_INTERSTITIALREWARD)) {
    if (auto use = v->GetBooleanValue()) {
      mSaveData.use_interstitialreward = *use;
      SetDataChanged(true);
      LogApplied(USE_INTERSTITIALREWARD, *use ? "true" : "false");
    } else {
      LogRejected(USE_INTERSTITIALREWARD, v->GetStringValue(),
                  fmt::format("not a bool; it stays {}", mSaveData.use_interstitialreward));
    }
  }
  struct StoryList {
    const char* key;
    const char* name;
    const std::vector<int32_t>& current;
    // The setter as a member pointer lets one loop serve both lists, which differ only in key,
    // wording and target.
    void (GameData::*set)(std::vector<int32_t>);
  };
  const StoryList lists[] = {
      {STORY_LEVEL_SORT, "the Story order", data->StoryLevelSort(), &GameData::SetStoryLevelSort},
      {STORY_TUTORIAL_LEVEL_LIST, "the Story tutorial list", data->StoryTutorialLevelList(),
       &GameData::SetStoryTutorialLevelList},
  };
  for (const auto& list : lists) {
    auto v = GetValue(list.key);
    if (!v) continue;
    auto read = ReadLevelList(v->GetStringValue(), StoryLevelCount());
    if (read.list) {
      // The text for the log is made first, because the next statement moves the list away.
      std::string text = JoinList(*read.list);
      (data->*list.set)(std::move(*read.list));
      LogApplied(list.key, text);
    } else {
      LogRejected(list.key, v->GetStringValue(),
                  fmt::format("{}; {} stays {}", read.why, list.name, JoinList(list.current)));
    }
  }

  // Saved once after all keys, also when none had a value. The event comes last, so listeners find
  // every new value in place.
  data->Save();
  onApplyParam.Invoke();
}

engine::json::Json GameRemoteConfig::GetData() { return engine::json::Write(mSaveData); }

void GameRemoteConfig::RegisterSaveData() {
  ZelkFramework::SaveGameManager::I().RegisterMandatoryData(kSaveName, this);
}

void GameRemoteConfig::SetData(const std::string& json) {
  mSaveData = ZelkFramework::ReadSavedRecord<RemoteSaveData>(json, kSaveName);
  // The record only holds the text, so the set has to be built from it here. A text without ids
  // leaves the set as it was.
  LoadForceItem(mSaveData.levelForceItemData);
}

bool GameRemoteConfig::IsForceItem(std::string_view id) {
  // Tests that a set exists before looking in it. The set's transparent comparison takes the view
  // directly, without building a string.
  return sForceUseItem && sForceUseItem->contains(id);
}

bool GameRemoteConfig::LoadForceItem(std::string_view data) {
  // The empty list keeps what this run has; the saved text is empty after it, so the next run
  // starts without a set.
  if (data.empty()) return true;
  std::set<std::string, std::less<>> ids;
  // The bound is inclusive, so the piece after a last separator is visited too. For "12; 15;;" the
  // pieces are "12", " 15" and two empty ones, which leaves the ids 12 and 15.
  for (size_t start = 0; start <= data.size();) {
    size_t end = data.find(';', start);
    if (end == std::string_view::npos) end = data.size();
    std::string_view piece = Trim(data.substr(start, end - start));
    // The set stores its own copy of the piece, so it doesn't depend on the caller's text, and a
    // repeated id counts once.
    if (!piece.empty()) ids.emplace(piece);
    start = end + 1;
  }
  if (ids.empty()) {
    spdlog::warn("remote config: force-item list \"{}\" names no level; the set is kept", data);
    return false;
  }
  // Replaced as a whole and only after the check above, so ids from the former list don't linger.
  sForceUseItem = std::move(ids);
  return true;
}
