#include "services/ads_manager.h"

#include <spdlog/spdlog.h>

#include "framework/save/save_game_manager.h"

namespace ZelkFramework::Ads {

void AdsManager::RegisterSaveData() { SaveGameManager::I().RegisterMandatoryData(kSaveName, this); }

void AdsManager::SetData(const std::string& json) {
  SaveData loaded;
  bool fresh = json.empty();
  if (!fresh) {
    std::string error;
    if (!engine::json::FromText(json, loaded, &error)) {
      spdlog::error("{}: the saved record does not read ({}); starting from the defaults", kSaveName, error);
      loaded = SaveData{};
      fresh = true;
    }
  }
  if (fresh) {
    loaded.UseInterstitialForReward = UseInterstitialForRewardAd;
    dataChanged_ = true;
  } else {
    UseInterstitialForRewardAd = loaded.UseInterstitialForReward;
  }
  // Every configured credit counter exists, so the record always lists them.
  for (const auto& name : OfferwallCreditNames)
    if (!loaded.TotalOfferwallCreditRewarded.Contains(name)) loaded.TotalOfferwallCreditRewarded.Set(name, 0);
  mSaveData = std::move(loaded);
  hasRecord_ = true;
}

void AdsManager::OnAllDataLoaded() {}

void AdsManager::UpdateAdThread() { spdlog::info("ads: no ad network in this build; no ad loading starts"); }

}  // namespace ZelkFramework::Ads
