// The base of an ad network adapter: turns the ad settings into ad units, keeps them in
// priority lists per kind, and runs the loading routines that keep a unit of each kind loaded
// (pick, wait while a full-screen ad shows, load, time out, back off after errors). It also
// holds what the show calls share: load state and current download per kind, the full-screen
// flags and the reward callback. The network's own work belongs to the subclass.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "services/ads/ad_status_handler.h"
#include "services/ads/ad_unit_lists.h"
#include "services/ads/ads_type.h"
#include "services/ads/base_adapter_config.h"

namespace ZelkFramework::Ads {

enum class BannerPosition : int32_t {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5,
  Center = 6
};
enum class AdsLoadState : int32_t { Idle = 0, Downloading = 1, Loaded = 2, Error = 3 };

// "rewarded", "interstitial", ...: the kind as the log names it.
std::string_view AdsKindLogName(AdsType kind);

class BaseAdsAdapter : public engine::Behaviour {
 public:
  using RewardCallback = std::function<void(bool)>;
  static constexpr float BANNER_RATIO = 6.4f;
  static constexpr float AdsAvailableSafeTime = 1.0f;
  static inline engine::Event<> InternalEventOnRewardAdsChanged;

  bool mInited = false;
  std::optional<BaseAdapterConfig> mConfig;
  BannerPosition mBannerPosition = BannerPosition::Bottom;
  bool mBannerAdVisibility = false;
  RewardCallback mRewardAdCallback;
  RewardCallback mInterstitialAdCallback;
  bool mFullScreenAdShowing = false;
  AdStatusHandler* mCurrentFullscreenAd = nullptr;
  std::map<std::string, std::unique_ptr<AdStatusHandler>> mAdDownloadHandler;
  std::vector<AdStatusHandler*> mAdHighPriorityList;
  std::vector<AdStatusHandler*> mAdLowPriorityList;
  std::array<std::vector<AdStatusHandler*>, kAdsKindCount> mDefaultAdList;
  std::array<AdsLoadState, kAdsKindCount> mAdsLoadStateArray{};
  std::array<AdStatusHandler*, kAdsKindCount> mCurrentDownloadArray{};

  virtual void Init(const BaseAdapterConfig& config);
  void StartAdsThread();
  virtual void SetBannerPosition(BannerPosition position) { mBannerPosition = position; }
  virtual void ShowAdsBanner() { mBannerAdVisibility = true; }
  virtual void HideAdsBanner() { mBannerAdVisibility = false; }
  virtual bool ShowAdsInterstitial(RewardCallback callback, const std::string& adId);
  virtual bool ShowAdsReward(RewardCallback callback, const std::string& adId);
  virtual bool ShowAdsInterstitialReward(RewardCallback callback, const std::string& adId);

  // With an id: that unit, safe for 1 s; without: any unit of the kind's default list.
  bool IsAdAvailable(AdsType kind, const std::string& adId);
  bool IsInterstitialAdAvailable(const std::string& adId) {
    return IsAdAvailable(AdsType::Interstitial, adId);
  }
  bool IsRewardAdAvailable(const std::string& adId) {
    return IsAdAvailable(AdsType::RewardedVideo, adId);
  }
  bool IsInterstitialRewardAdAvailable(const std::string& adId) {
    return IsAdAvailable(AdsType::InterstitialRewardedVideo, adId);
  }

  virtual std::unique_ptr<AdStatusHandler> CreateAdHandler(AdsType kind, const std::string& id);
  void UpdateDownloadList();
  virtual void DownloadAd(AdStatusHandler* unit);
  void AdDownloadCallback(AdsType kind, bool loaded, const std::string& message);

  bool IsInited() const { return mInited; }
  bool IsAnyAdsDownload() const;
  AdStatusHandler* GetCurrentDownload(AdsType kind) const {
    return mCurrentDownloadArray[Index(kind)];
  }
  AdsLoadState GetCurrentAdsLoadState(AdsType kind) const {
    return mAdsLoadStateArray[Index(kind)];
  }
  void ForceFreeCurrentDownload(AdsType kind);
  bool FullscreenAdShowing() const { return mFullScreenAdShowing || mCurrentFullscreenAd; }
  // Runs `callback` after the stored reward callback, with the same flag.
  void AddRewardCallback(RewardCallback callback);
  void TrackAdRevenue(AdsType kind, double revenue, const std::string& network,
                      const std::string& currency);
  engine::Routine CRAutoRequestThread(AdsType kind, float delayTime);

  // The first unit of the kind's default list that answers `IsAvailable(safeTime)`.
  AdStatusHandler* FirstAvailableDefault(AdsType kind, float safeTime);
  // The loader's pick: the first high-priority unit not available and not the last pick, else
  // the low-priority units from the rotating offset.
  static AdStatusHandler* PickUnit(const std::vector<AdStatusHandler*>& high,
                                   const std::vector<AdStatusHandler*>& low,
                                   AdStatusHandler*& lastPick, size_t& offset);

 protected:
  static size_t Index(AdsType kind) { return static_cast<size_t>(kind); }

 private:
  bool threadsStarted_ = false;
  std::array<std::string, kAdsKindCount> lastError_;
};

}  // namespace ZelkFramework::Ads
