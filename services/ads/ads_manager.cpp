/*
 * Carries a rewarded ad request from the game to the network adapter and the result back into the
 * saved record. OnAllDataLoaded or Start calls Init, which builds the adapter, reads the
 * placements and starts a routine that waits for the adapter before its loading loops begin. From
 * then on requests turn a placement name into a unit id and ask the adapter. The view counter and
 * the setters touch the record only once SetData has set hasRecord_.
 */
#include "services/ads/ads_manager.h"

#include <spdlog/spdlog.h>

#include "engine/core/object.h"
#include "framework/main_thread_dispatcher.h"
#include "framework/save/save_game_manager.h"
#include "framework/save/saved_record.h"
#include "framework/utility/utility.h"
#include "services/ads/ad_unit_lists.h"
#include "services/ads/admob_adapter.h"
#include "services/analytics/tracking_manager.h"
#include "services/stand_in_bridge.h"

namespace ZelkFramework::Ads {

using Analytics::TrackingManager;

void AdsManager::RegisterSaveData() { SaveGameManager::I().RegisterMandatoryData(kSaveName, this); }

// The switch exists twice, live in UseInterstitialForRewardAd and saved in the record. A fresh
// record takes the scene's value; a record that was read overrides the scene.
void AdsManager::SetData(const std::string& json) {
  bool fresh = false;
  SaveData loaded = ReadSavedRecord<SaveData>(json, kSaveName, &fresh);
  if (fresh) {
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

void AdsManager::OnAllDataLoaded() { Init(); }

void AdsManager::Start() {
  if (Config) Config->CheckTester();
  if (AutoInit) Init();
}

// The separate flag remembers that a load was tried, so a failed one is not repeated on each call.
// The pointer leads into this object and must not outlive it.
const BaseAdapterConfig* AdsManager::CurrentConfig() {
  if (!adsConfigRead_) {
    adsConfig_ = BaseAdapterConfig::Load();
    adsConfigRead_ = true;
  }
  return adsConfig_ ? &*adsConfig_ : nullptr;
}

void AdsManager::Init() {
  if (mInited) return;
  // Set before the settings are checked, so a failed setup is not tried again by a later Init.
  // mInited alone therefore does not mean that an adapter exists.
  mInited = true;
  // The queue exists before the network can call back.
  ConnectStandInsToMainThread();
  const BaseAdapterConfig* config = CurrentConfig();
  if (!config || !config->Platform()) {
    spdlog::error("AdsManager does not have correct Ads Config");
    return;
  }
  engine::GameObject* go = engine::GameObject::Create("AdsAdapter");
  go->transform()->SetParent(gameObject()->transform());
  AdmobAdapter* adapter = go->AddComponent<AdmobAdapter>();
  spdlog::info("ads: initialising the ad network");
  adapter_ = adapter;
  adapter->Init(*config);
  adapter->SetBannerPosition(DefaultBannerPosition);
  // The adapter's event carries no value, so the relay asks for the current state; the empty id
  // means any default rewarded unit.
  rewardRelay_ = BaseAdsAdapter::InternalEventOnRewardAdsChanged.Connect(
      [this] {
        if (BaseAdsAdapter* a = Adapter())
          EventOnRewardAdsChanged.Invoke(a->IsRewardAdAvailable(""));
      },
      this);
  const BaseAdapterConfig::PlatformConfig& platform = *config->Platform();
  for (AdsType kind : kAdsListOrder) {
    const std::string& text = AdPlacementText(platform, kind);
    if (!text.empty()) placements_[static_cast<size_t>(kind)] = ReadPlacementPairs(text);
  }
  if (AutoStartAdThread) UpdateAdThread();
}

void AdsManager::UpdateAdThread() {
  if (!adapter_) {
    spdlog::error("AdsManager is not inited correctly!");
    return;
  }
  StartCoroutine(CRWaitAndStartAds());
}

engine::Routine AdsManager::CRWaitAndStartAds() {
  co_await engine::WaitUntil{[this] { return IsAdapterInited(); }};
  if (BaseAdsAdapter* a = Adapter()) a->StartAdsThread();
}

bool AdsManager::IsAdapterInited() const {
  BaseAdsAdapter* a = Adapter();
  return mInited && a && a->IsInited();
}

void AdsManager::HideBanner() {
  if (BaseAdsAdapter* a = Adapter()) a->HideAdsBanner();
}

// BaseAdsAdapter passes this as the filter when it plans its units. With the default flags {true,
// true, true, false, false} and the switch off, RewardedVideo is the one kind enabled; turning the
// switch on adds Banner and Interstitial.
bool AdsManager::IsAdEnabled(AdsType kind) const {
  switch (kind) {
    case AdsType::Banner:
    case AdsType::Interstitial:
      return UseInterstitialForRewardAd && SupportAdsType[static_cast<size_t>(kind)];
    case AdsType::RewardedVideo:
    case AdsType::InterstitialRewardedVideo:
    case AdsType::OfferWall:
      return SupportAdsType[static_cast<size_t>(kind)];
    case AdsType::NUM:
      break;
  }
  return false;
}

bool AdsManager::IsRewardAvailable(const std::string& location, const std::string& placement,
                                   bool rewardAdOnly) {
  BaseAdsAdapter* a = Adapter();
  if (!a || !Utility::HasInternet()) return false;
  if (!location.empty() && !a->FullscreenAdShowing())
    if (TrackingManager* hub = TrackingManager::I())
      hub->TrackAdsReady(AdsType::RewardedVideo, {{"location", location}});
  const auto& map = placements_[static_cast<size_t>(AdsType::RewardedVideo)];
  // An empty or unknown placement ends as id "", which lets any default rewarded unit answer.
  // ShowRewardVideo resolves the name the same way, and the two must agree or the unit checked is
  // not the unit shown.
  auto it = placement.empty() ? map.end() : map.find(placement);
  const std::string id = it == map.end() ? "" : it->second;
  if (a->IsRewardAdAvailable(id)) return true;
  // The interstitial-for-reward switch lets an interstitial answer for a reward.
  return UseInterstitialForRewardAd && !rewardAdOnly && a->IsInterstitialAdAvailable("");
}

bool AdsManager::IsInterstitialAvailabie(const std::string&) {
  BaseAdsAdapter* a = Adapter();
  return a && Utility::HasInternet() && a->IsInterstitialAdAvailable("");
}

bool AdsManager::ShowInterstitial(std::function<void(bool)> callback, const std::string&,
                                  const std::string&) {
  if (callback) callback(false);
  return false;
}

bool AdsManager::ShowRewardVideo(RewardCallback callback, const std::string& location,
                                 const std::string& item_type, const std::string& placement, bool) {
  BaseAdsAdapter* a = Adapter();
  if (!a || a->FullscreenAdShowing() || !Utility::HasInternet()) return false;
  const auto& map = placements_[static_cast<size_t>(AdsType::RewardedVideo)];
  auto it = placement.empty() ? map.end() : map.find(placement);
  const std::string id = it == map.end() ? "" : it->second;
  if (!a->ShowAdsReward(std::move(callback), id)) return false;
  if (!a->FullscreenAdShowing()) return false;
  if (a->mCurrentFullscreenAd)
    spdlog::info("ads: showing rewarded {} for {} / {}", a->mCurrentFullscreenAd->_Id, location,
                 item_type);
  engine::Ref<AdsManager> self = this;
  // Comes after ShowAdsReward because the show call is what stores the game's callback, and a
  // wrapper set earlier would be overwritten. The game's callback runs first, then
  // OnRewardAdsViewed; the Ref lets the lambda skip a manager that is gone.
  a->AddRewardCallback([self](bool rewarded) {
    if (AdsManager* m = self.get()) m->OnRewardAdsViewed(rewarded);
  });
  if (TrackingManager* hub = TrackingManager::I())
    hub->TrackAdsView(AdsType::RewardedVideo, {{"location", location}, {"type", item_type}});
  return true;
}

void AdsManager::OnRewardAdsViewed(bool rewarded) {
  if (rewarded) {
    // Before the record arrives there is nothing to count in: SetData replaces mSaveData and would
    // lose the increment.
    if (hasRecord_) {
      ++mSaveData.RewardAdsViewed;
      dataChanged_ = true;
    }
  } else if (TrackingManager* hub = TrackingManager::I()) {
    hub->TrackAdsRewardSkip();
  }
}

bool AdsManager::IsFullscreenAdShowing() const {
  BaseAdsAdapter* a = Adapter();
  return a && a->FullscreenAdShowing();
}

// The live switch counts at once for IsRewardAvailable, but unit lists already built stay as they
// are. A value set before the record arrives survives only if that record is fresh.
void AdsManager::SetUseInterstitialForReward(bool allow) {
  UseInterstitialForRewardAd = allow;
  if (hasRecord_) {
    mSaveData.UseInterstitialForReward = allow;
    dataChanged_ = true;
  }
}

void AdsManager::SetAdsDownloadTimeout(int seconds) {
  if (!hasRecord_) return;
  mSaveData.AdsDownloadTimeout = seconds;
  dataChanged_ = true;
}

}  // namespace ZelkFramework::Ads
