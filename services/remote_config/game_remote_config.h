// The game's remote configuration: the game's keys and defaults on top of the framework's,
// owner of the saved record "remoteconfig", which keeps the last remote values in force across
// restarts, and of the force-item set: the Erase levels (by id) that are won only after a hint.
// The record is registered at start-up so the save file carries it from the first run, and the
// saved force-item list is in force from the start of every run, before any fetch.
//
// Each key is applied and logged on its own: a value that does not read skips its key only,
// and the player's record is saved after every application.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "framework/save/i_save_data.h"
#include "framework/singleton.h"
#include "services/remote_config/firebase_remote_config.h"

class GameRemoteConfig
    : public ZelkFramework::SelfCreatingSingleton<
          GameRemoteConfig, ZelkFramework::FirebaseService::FirebaseRemoteConfig>,
      public ZelkFramework::ISaveData {
 public:
  static constexpr const char* kSaveName = "remoteconfig";
  static constexpr const char* LEVEL_FORCE_STRING = "force_item";
  static constexpr const char* INTERSTITIAL_STEP = "interstitial_step";
  static constexpr const char* USE_INTERSTITIALREWARD = "use_interstitialreward";
  static constexpr const char* CROSSPROMOTE_ID_STRING = "crosspromote_id";
  static constexpr const char* REWARD_BOX_RATE = "RewardBoxRate";
  static constexpr const char* SWITCH_BUTTON_PERCENT = "SwitchButtonPercent";
  static constexpr const char* STORY_LEVEL_SORT = "storyLevelSort";
  static constexpr const char* STORY_TUTORIAL_LEVEL_LIST = "storyTutorialLevelList";

  // The saved record. Field names and order are the saved form.
  struct RemoteSaveData {
    int16_t interstitialStep = 1;
    std::string levelForceItemData;  // the last force-item list that loaded, ids split by ";"
    bool use_interstitialreward = true;
  };

  RemoteSaveData mSaveData;
  // The force-item set of this run; absent until a list has loaded.
  static inline std::optional<std::set<std::string, std::less<>>> sForceUseItem;

  // Raised after each application of the game's keys.
  static inline engine::Event<> onApplyParam;

  // Adds the game's defaults (the values in force now) to the framework's.
  void SetupDefaultConfig(Defaults defaults) override;
  // The framework's keys, then the game's, then the player's record is saved.
  void UpdateGameParams() override;

  int16_t InterstitialStep() const { return mSaveData.interstitialStep; }
  bool UseInterstitialReward() const { return mSaveData.use_interstitialreward; }

  // Whether `id` (an Erase level's id in decimal) is in the force-item set; false while none has
  // loaded.
  static bool IsForceItem(std::string_view id);
  // Loads a list of ids separated by ";", each trimmed, empty pieces dropped. The empty text
  // reports true and changes nothing (a set loaded in this run stays); a text that leaves no id
  // reports false and changes nothing; otherwise the ids become the set.
  static bool LoadForceItem(std::string_view data);

  // ISaveData. SetData also loads the saved force-item list.
  engine::json::Json GetData() override;
  void SetData(const std::string& json) override;
  void OnAllDataLoaded() override {}
  void RegisterSaveData() override;
};

ENGINE_RECORD(GameRemoteConfig::RemoteSaveData, interstitialStep, levelForceItemData,
              use_interstitialreward)
