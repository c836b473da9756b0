/*
 * Keeps the ad settings and the saved record in step. The object registers itself with the save
 * manager, SetData later takes the record in, and from then on the setters change the record and
 * mark it for saving.
 */
#include "services/ads_manager.h"

#include <spdlog/spdlog.h>

#include "framework/save/save_game_manager.h"
#include "framework/save/saved_record.h"

namespace ZelkFramework::Ads {

void AdsManager::RegisterSaveData() { SaveGameManager::I().RegisterMandatoryData(kSaveName, this); }

void AdsManager::SetData(const std::string& json) {
  bool fresh = false;
  SaveData loaded = ReadSavedRecord<SaveData>(json, kSaveName, &fresh);
  if (fresh) {
    // A fresh record takes the scene's setting; a stored one overwrites it.
    loaded.UseInterstitialForReward = UseInterstitialForRewardAd;
    dataChanged_ = true;
  } else {
    UseInterstitialForRewardAd = loaded.UseInterstitialForReward;
  }
  // Every configured credit counter exists, so the record always lists them.
  for (const auto& name : OfferwallCreditNames)
    if (!loaded.TotalOfferwallCreditRewarded.Contains(name))
      loaded.TotalOfferwallCreditRewarded.Set(name, 0);
  mSaveData = std::move(loaded);
  hasRecord_ = true;
}

void AdsManager::OnAllDataLoaded() {}

void AdsManager::UpdateAdThread() {
  spdlog::info("ads: no ad network in this build; no ad loading starts");
}

void AdsManager::SetUseInterstitialForReward(bool allow) {
  UseInterstitialForRewardAd = allow;
  if (hasRecord_) {
    mSaveData.UseInterstitialForReward = allow;
    dataChanged_ = true;
  }
}

void AdsManager::SetAdsDownloadTimeout(int seconds) {
  // Before the record arrives this value is dropped, as no other field holds it, whereas the
  // interstitial switch is at least kept in the scene setting.
  if (!hasRecord_) return;
  mSaveData.AdsDownloadTimeout = seconds;
  dataChanged_ = true;
}

}  // namespace ZelkFramework::Ads
