// The ad network adapter: initialises the network, builds one client per ad unit load, loads,
// shows and destroys ads, keeps the reward handshake of rewarded ads and mutes the game while a
// full-screen ad is on screen. The network calls back on its own thread; each callback only
// copies its arguments and queues the work for the main thread.
//
// An event of a client that is no longer its unit's current client (destroyed by a time-out, a
// close or a failed present) is ignored, apart from destroying that stale client: it never
// changes a unit's availability nor gives up a running load. The events of the ad on screen
// (presented, reward, dismissed) belong to the shown client, which may already be destroyed
// when a late reward arrives.
#pragma once

#include <memory>
#include <string>

#include "engine/sdk/test_ad_network.h"
#include "services/ads/base_ads_adapter.h"

namespace ZelkFramework::Ads {

class AdmodAdStatusHandler : public AdStatusHandler {
 public:
  using AdStatusHandler::AdStatusHandler;
  std::shared_ptr<engine::sdk::AdClient> client;  // the client of the current load

  bool BannerAdAvailable() override { return Holds(engine::sdk::AdClientKind::Banner); }
  bool InterstitialAdAvailable() override { return Holds(engine::sdk::AdClientKind::Interstitial); }
  bool RewardAdAvailable() override { return Holds(engine::sdk::AdClientKind::Rewarded); }
  bool InterstitialRewardAdAvailable() override {
    return Holds(engine::sdk::AdClientKind::RewardedInterstitial);
  }
  void OnAdAvailabilityUpdate(bool available) override;
  void AssignData(std::shared_ptr<engine::sdk::AdClient> c) { client = std::move(c); }
  void CleanData();

 private:
  bool Holds(engine::sdk::AdClientKind kind) const {
    return client && client->kind() == kind && _Available;
  }
};

// Banner size in density-independent units; a screen without a density counts as 160 dpi.
engine::sdk::AdSize GetBannerSize(int widthPx, int heightPx, float dpi);

class AdmobAdapter : public BaseAdsAdapter {
 public:
  static constexpr double ADS_BALUE_UNIT = 1000000.0;
  static constexpr float kRewardWaitSeconds = 1.0f;
  static constexpr float kRewardPollSeconds = 0.03f;

  bool mHaveRewarded = false;

  void Init(const BaseAdapterConfig& config) override;
  void SetBannerPosition(BannerPosition position) override;
  void ShowAdsBanner() override;
  void HideAdsBanner() override;
  bool ShowAdsInterstitial(RewardCallback callback, const std::string& adId) override;
  bool ShowAdsReward(RewardCallback callback, const std::string& adId) override;
  bool ShowAdsInterstitialReward(RewardCallback callback, const std::string& adId) override;
  std::unique_ptr<AdStatusHandler> CreateAdHandler(AdsType kind, const std::string& id) override;
  void DownloadAd(AdStatusHandler* unit) override;

  // What the network reported, on the main thread.
  enum class ClientEvent {
    Loaded,
    FailedToLoad,
    Presented,
    FailedToPresent,
    Dismissed,
    Reward,
    Paid
  };
  void HandleClientEvent(AdmodAdStatusHandler* unit, engine::sdk::AdClientHandle sender,
                         ClientEvent event, std::string message, engine::sdk::AdValue value);

  void OnDestroy() override;

 private:
  bool ShowFullScreen(AdsType kind, RewardCallback callback, const std::string& adId);
  void LoadResult(AdmodAdStatusHandler* unit, bool success, const std::string& message);
  void ShownAdEnded();
  void FinishReward(bool rewarded);
  engine::Routine CRWaitForReward();
  engine::Routine CRDelayRewardAvailability();

  std::shared_ptr<char> life_ = std::make_shared<char>();  // the network's callbacks hold it weakly
  // Held until the ad's last event (a late reward) has been handled.
  std::shared_ptr<engine::sdk::AdClient> shownClient_;
  std::string shownUnitId_;
  AdsType shownKind_ = AdsType::RewardedVideo;
  engine::RoutineHandle mDelayRewardCheckThread;
  engine::RoutineHandle mRewardedVideoDelayEventChanged;
};

}  // namespace ZelkFramework::Ads
