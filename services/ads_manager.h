// The ad manager: owner of the saved record "ads" and, later, of the ad network adapter, the
// placement maps and the ad events. The game's scene component is this class until the game's
// own ad calls derive from it; its record is registered at start-up so the save file carries
// "ads" from the first run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "framework/save/i_save_data.h"
#include "framework/singleton.h"
#include "services/ads/ads_type.h"

namespace ZelkFramework::Ads {

// Offer-wall credit name -> credits granted and not yet consumed.
using OfferwallCreditRewardData = engine::SerializableDictionary<std::string, int32_t>;

// The saved record "ads". Field names and order are the saved form.
struct SaveData {
  int32_t RewardAdsViewed = 0;
  bool UseInterstitialForReward = false;
  OfferwallCreditRewardData TotalOfferwallCreditRewarded;
  int32_t AdsDownloadTimeout = -1;
};
ENGINE_RECORD(SaveData, RewardAdsViewed, UseInterstitialForReward, TotalOfferwallCreditRewarded,
              AdsDownloadTimeout)

class AdsManager : public SingletonComponent<AdsManager>, public ISaveData {
 public:
  static constexpr const char* kSaveName = "ads";

  // Settings of the scene object.
  std::vector<std::string> OfferwallCreditNames{"Credits"};
  bool UseInterstitialForRewardAd = false;

  // The record; empty until the save storage has handed it over.
  const SaveData* Record() const { return hasRecord_ ? &mSaveData : nullptr; }

  // The remote configuration's two ad keys; the record's values only once it is handed over.
  void SetUseInterstitialForReward(bool allow);
  void SetAdsDownloadTimeout(int seconds);

  // ISaveData.
  engine::json::Json GetData() override { return engine::json::Write(mSaveData); }
  void SetData(const std::string& json) override;
  void OnAllDataLoaded() override;
  void RegisterSaveData() override;

  // Starts the ad loading routines. The ad network is not part of the game yet, so this only
  // says so in the log.
  void UpdateAdThread();

 private:
  SaveData mSaveData;
  bool hasRecord_ = false;
};

}  // namespace ZelkFramework::Ads
