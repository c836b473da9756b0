// The game's remote configuration: owner of the saved record "remoteconfig", which keeps the
// last remote values in force across restarts, and of the force-item set: the Erase levels
// (by id) that are won only after a hint. Fetching and applying values come with the remote
// configuration service; the record is registered at start-up so the save file carries it from
// the first run, and the saved force-item list is in force from the start of every run.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "framework/save/i_save_data.h"
#include "framework/singleton.h"

class GameRemoteConfig : public ZelkFramework::SingletonComponent<GameRemoteConfig>,
                         public ZelkFramework::ISaveData {
 public:
  static constexpr const char* kSaveName = "remoteconfig";
  static constexpr const char* LEVEL_FORCE_STRING = "force_item";

  // The saved record. Field names and order are the saved form.
  struct RemoteSaveData {
    int16_t interstitialStep = 1;
    std::string levelForceItemData;  // the last force-item list that loaded, ids split by ";"
    bool use_interstitialreward = true;
  };

  RemoteSaveData mSaveData;
  // The force-item set of this run; absent until a list has loaded.
  static inline std::optional<std::set<std::string, std::less<>>> sForceUseItem;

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
