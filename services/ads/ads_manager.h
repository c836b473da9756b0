// The ad manager: owns the ad network adapter, the placement maps, the saved record "ads" and
// the ad events. It tells whether a rewarded ad is ready, starts showing one, counts the
// rewarded ads that paid out and reports requests and views to the analytics hub. Ads are shown
// only as rewarded videos the player starts; banners and interstitials never show. The game's
// scene component is a GameAds, which derives from it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "framework/save/i_save_data.h"
#include "framework/singleton.h"
#include "framework/utility/framework_global_config.h"
#include "services/ads/ads_type.h"
#include "services/ads/base_adapter_config.h"
#include "services/ads/base_ads_adapter.h"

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
  using RewardCallback = BaseAdsAdapter::RewardCallback;
  static constexpr const char* kSaveName = "ads";

  // Settings of the scene object.
  std::optional<FrameworkGlobalConfig> Config;
  bool AutoInit = false;
  bool AutoStartAdThread = true;
  std::array<bool, 5> SupportAdsType = {true, true, true, false, false};
  std::vector<std::string> OfferwallCreditNames{"Credits"};
  BannerPosition DefaultBannerPosition = BannerPosition::Bottom;
  bool UseInterstitialForRewardAd = false;

  static inline engine::Event<bool> EventOnBannerAdsChanged;
  static inline engine::Event<bool> EventOnRewardAdsChanged;

  // The ad settings; none when the asset is missing or broken.
  const BaseAdapterConfig* CurrentConfig();
  BaseAdsAdapter* Adapter() const { return adapter_.get(); }

  // The record; empty until the save storage has handed it over.
  const SaveData* Record() const { return hasRecord_ ? &mSaveData : nullptr; }

  void Init();
  void UpdateAdThread();
  bool IsAdapterInited() const;
  void ShowBanner() {}
  void HideBanner();
  bool IsAdEnabled(AdsType kind) const;
  bool IsRewardAvailable(const std::string& location, const std::string& placement,
                         bool rewardAdOnly);
  bool IsInterstitialAvailabie(const std::string& placement);
  // Shows nothing: calls back false at once.
  bool ShowInterstitial(std::function<void(bool)> callback, const std::string& reason,
                        const std::string& placement);
  bool ShowRewardVideo(RewardCallback callback, const std::string& location,
                       const std::string& item_type, const std::string& placement,
                       bool rewardAdOnly);
  virtual void OnRewardAdsViewed(bool rewarded);
  bool IsFullscreenAdShowing() const;
  int GetRewardAdsViewNumber() const { return hasRecord_ ? mSaveData.RewardAdsViewed : 0; }
  int GetAdsDownloadTimeout() const { return hasRecord_ ? mSaveData.AdsDownloadTimeout : -1; }
  void SetUseInterstitialForReward(bool allow);
  void SetAdsDownloadTimeout(int seconds);
  virtual bool IsSafeState() { return true; }

  // ISaveData.
  engine::json::Json GetData() override { return engine::json::Write(mSaveData); }
  void SetData(const std::string& json) override;
  void OnAllDataLoaded() override;
  void RegisterSaveData() override;

  void Start() override;

 protected:
  bool mInited = false;

 private:
  engine::Routine CRWaitAndStartAds();

  SaveData mSaveData;
  bool hasRecord_ = false;
  std::optional<BaseAdapterConfig> adsConfig_;
  bool adsConfigRead_ = false;
  engine::Ref<BaseAdsAdapter> adapter_;
  std::array<std::map<std::string, std::string>, 5> placements_;
  engine::Subscription rewardRelay_;
};

}  // namespace ZelkFramework::Ads
