// The game's remote configuration: owner of the saved record "remoteconfig", which keeps the
// last remote values in force across restarts. Fetching and applying values come with the
// remote configuration service; the record is registered at start-up so the save file carries
// it from the first run.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/json.h"
#include "framework/save/i_save_data.h"
#include "framework/singleton.h"

class GameRemoteConfig : public ZelkFramework::SingletonComponent<GameRemoteConfig>,
                         public ZelkFramework::ISaveData {
 public:
  static constexpr const char* kSaveName = "remoteconfig";

  // The saved record. Field names and order are the saved form.
  struct RemoteSaveData {
    int16_t interstitialStep = 1;
    std::string levelForceItemData;
    bool use_interstitialreward = true;
  };

  RemoteSaveData mSaveData;

  int16_t InterstitialStep() const { return mSaveData.interstitialStep; }
  bool UseInterstitialReward() const { return mSaveData.use_interstitialreward; }

  // ISaveData.
  engine::json::Json GetData() override;
  void SetData(const std::string& json) override;
  void OnAllDataLoaded() override {}
  void RegisterSaveData() override;
};

ENGINE_RECORD(GameRemoteConfig::RemoteSaveData, interstitialStep, levelForceItemData,
              use_interstitialreward)
