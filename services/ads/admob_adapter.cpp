/*
 * Drives the mobile ads library for the ad units: DownloadAd gives a unit a fresh client, the
 * client's events are queued to the main thread, and HandleClientEvent turns them into
 * availability, sound, revenue and reward state. ShowFullScreen records which client goes on
 * screen, and the later events are matched against that record until the caller's callback has
 * been taken out and run. Banners take a shorter path, where a remembered visibility wish is
 * applied again after each load result.
 */
#include "services/ads/admob_adapter.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/sdk/main_thread.h"
#include "services/ads/ads_manager.h"

namespace ZelkFramework::Ads {

using engine::sdk::AdClient;
using engine::sdk::AdClientHandle;
using engine::sdk::AdClientKind;
using engine::sdk::MobileAds;

// Holds requires _Available to be set already, so a poll can turn a yes into a no but never a no
// into a yes. Only an update with true, as after a successful load, makes the unit available;
// after a no the client is gone and a new load is needed.
void AdmodAdStatusHandler::OnAdAvailabilityUpdate(bool available) {
  AdStatusHandler::OnAdAvailabilityUpdate(available);
  if (!available) CleanData();
}

void AdmodAdStatusHandler::CleanData() {
  // Destroyed explicitly because dropping this reference may not be enough: shownClient_ can still
  // share the client.
  if (client) client->Destroy();
  client.reset();
}

// The shorter side sets the width, so rotating the screen does not change the size: 1080 x 1920 at
// 480 dpi gives 1080 / 3 = 360 units.
engine::sdk::AdSize GetBannerSize(int widthPx, int heightPx, float dpi) {
  if (dpi <= 0) dpi = 160;
  const double width = std::nearbyint(std::min(widthPx, heightPx) / (dpi / 160.0));
  const double height = std::nearbyint(width / BaseAdsAdapter::BANNER_RATIO);
  return {static_cast<int>(width), static_cast<int>(height)};
}

namespace {
engine::sdk::AdPosition LibraryPosition(BannerPosition p) {
  switch (p) {
    case BannerPosition::Top:
      return engine::sdk::AdPosition::Top;
    case BannerPosition::TopLeft:
      return engine::sdk::AdPosition::TopLeft;
    case BannerPosition::TopRight:
      return engine::sdk::AdPosition::TopRight;
    case BannerPosition::BottomLeft:
      return engine::sdk::AdPosition::BottomLeft;
    case BannerPosition::BottomRight:
      return engine::sdk::AdPosition::BottomRight;
    case BannerPosition::Center:
      return engine::sdk::AdPosition::Center;
    default:
      return engine::sdk::AdPosition::Bottom;
  }
}
}  // namespace

void AdmobAdapter::Init(const BaseAdapterConfig& config) {
  mConfig = config;
  // The library may answer after the adapter is gone. The weak token is tested on the main thread
  // before self is touched.
  std::weak_ptr<char> life = life_;
  AdmobAdapter* self = this;
  MobileAds::Initialize([life, self] {
    engine::sdk::PostToMainThread([life, self] {
      if (life.expired()) return;
      self->UpdateDownloadList();
      self->mInited = true;  // after the lists: the manager's routine reads it
      std::string ids;
      for (AdStatusHandler* u : self->mDefaultAdList[Index(AdsType::RewardedVideo)])
        ids += (ids.empty() ? "" : ", ") + u->_Id;
      spdlog::info("ads: network initialised; rewarded units {}", ids.empty() ? "none" : ids);
    });
  });
}

std::unique_ptr<AdStatusHandler> AdmobAdapter::CreateAdHandler(AdsType kind,
                                                               const std::string& id) {
  // DownloadAd, ShowFullScreen and FirstDefaultBanner cast units to this type without a check, so
  // another type created here would break them.
  return std::make_unique<AdmodAdStatusHandler>(kind, id);
}

void AdmobAdapter::DownloadAd(AdStatusHandler* base) {
  BaseAdsAdapter::DownloadAd(base);
  auto* unit = static_cast<AdmodAdStatusHandler*>(base);
  std::shared_ptr<AdClient> client;
  switch (unit->_Type) {
    case AdsType::Banner:
      client = MobileAds::BuildBannerClient();
      break;
    case AdsType::Interstitial:
      client = MobileAds::BuildInterstitialClient();
      break;
    case AdsType::RewardedVideo:
      client = MobileAds::BuildRewardedAdClient();
      break;
    case AdsType::InterstitialRewardedVideo:
      client = MobileAds::BuildRewardedInterstitialAdClient();
      break;
    default:
      return;  // the offer wall has no client: the load runs into the time-out
  }
  // Worker thread: copy, queue, nothing else.
  std::weak_ptr<char> life = life_;
  AdmobAdapter* self = this;
  auto post = [life, self, unit](AdClientHandle h, ClientEvent ev, std::string message,
                                 engine::sdk::AdValue value) {
    // This test only saves a useless post. The one inside the queued work protects self, since the
    // adapter can be destroyed while the work is waiting.
    if (life.expired()) return;
    engine::sdk::PostToMainThread([=] {
      if (!life.expired()) self->HandleClientEvent(unit, h, ev, message, value);
    });
  };
  engine::sdk::AdClientEvents events;
  events.loaded = [post](AdClientHandle h) { post(h, ClientEvent::Loaded, "", {}); };
  events.failedToLoad = [post](AdClientHandle h, engine::sdk::AdError e) {
    post(h, ClientEvent::FailedToLoad, e.message, {});
  };
  events.paid = [post](AdClientHandle h, engine::sdk::AdValue v) {
    post(h, ClientEvent::Paid, "", v);
  };
  // A banner is left with the load results and the paid event.
  if (unit->_Type != AdsType::Banner) {
    events.presented = [post](AdClientHandle h) { post(h, ClientEvent::Presented, "", {}); };
    events.dismissed = [post](AdClientHandle h) { post(h, ClientEvent::Dismissed, "", {}); };
  }
  if (unit->_Type == AdsType::RewardedVideo || unit->_Type == AdsType::InterstitialRewardedVideo) {
    events.failedToPresent = [post](AdClientHandle h, engine::sdk::AdError e) {
      post(h, ClientEvent::FailedToPresent, e.message, {});
    };
    events.earnedReward = [post](AdClientHandle h, engine::sdk::AdReward) {
      post(h, ClientEvent::Reward, "", {});
    };
  }
  // The events are attached before the load starts, so that even an immediate result finds its
  // handler.
  client->SetEvents(std::move(events));
  // The order matters: CleanData destroys whatever client the unit holds, so the new one may be
  // assigned only afterwards. It must be in place before LoadAd, because a result from a client
  // that is not the unit's current one is treated as stale.
  unit->CleanData();
  unit->AssignData(client);
  if (unit->_Type == AdsType::Banner) {
    client->CreateBannerView(unit->_Id,
                             GetBannerSize(engine::Screen::width(), engine::Screen::height(), 0),
                             LibraryPosition(mBannerPosition));
  } else {
    client->Create();
  }
  client->LoadAd(unit->_Id);
}

// Load results are checked against the unit's current client and screen events against
// shownClient_, while a paid event is accepted from any client that still exists. If the client
// behind the handle is gone, the event is dropped.
void AdmobAdapter::HandleClientEvent(AdmodAdStatusHandler* unit, AdClientHandle sender,
                                     ClientEvent event, std::string message,
                                     engine::sdk::AdValue value) {
  std::shared_ptr<AdClient> client = sender.lock();
  if (!client) return;
  const bool shown = shownClient_ && shownClient_ == client;
  switch (event) {
    case ClientEvent::Loaded:
    case ClientEvent::FailedToLoad:
      if (unit->client != client) {
        client->Destroy();  // a stale result changes nothing; the running load goes on
        return;
      }
      LoadResult(unit, event == ClientEvent::Loaded, message);
      return;
    case ClientEvent::Paid:
      spdlog::info("ads: paid {} micros {}", value.valueMicros, value.currencyCode);
      // The value arrives in millionths: 2500000 micros are tracked as 2.5.
      TrackAdRevenue(unit->_Type, static_cast<double>(value.valueMicros) / ADS_BALUE_UNIT, "",
                     value.currencyCode);
      return;
    case ClientEvent::Presented:
      if (!shown) return;
      engine::AudioListener::SetVolume(0);
      if (unit->_Type == AdsType::RewardedVideo) mHaveRewarded = false;
      mFullScreenAdShowing = true;
      spdlog::info("ads: presented, sound muted");
      return;
    case ClientEvent::Reward:
      if (!shown) return;
      mHaveRewarded = true;
      spdlog::info("ads: reward earned");
      return;
    case ClientEvent::FailedToPresent: {
      if (!shown) return;
      engine::AudioListener::SetVolume(1);
      spdlog::info("ads: failed to present: {}", message);
      ShownAdEnded();
      // The callback is moved out and the show's state cleared before it runs, so it can start
      // another ad at once without that ad's state being wiped on return.
      RewardCallback callback = std::move(mRewardAdCallback);
      mRewardAdCallback = nullptr;
      mFullScreenAdShowing = false;
      mHaveRewarded = false;
      shownClient_.reset();
      if (callback) callback(false);
      return;
    }
    case ClientEvent::Dismissed:
      if (!shown) return;
      engine::AudioListener::SetVolume(1);
      // Destroys the unit's client, but shownClient_ still holds the object, so a reward event
      // that arrives after the close can be matched.
      ShownAdEnded();
      // An interstitial has no reward to wait for, so its callback gets true on closing.
      if (shownKind_ == AdsType::Interstitial) {
        RewardCallback callback = std::move(mInterstitialAdCallback);
        mInterstitialAdCallback = nullptr;
        mFullScreenAdShowing = false;
        shownClient_.reset();
        if (callback) callback(true);
        return;
      }
      if (mHaveRewarded) {
        FinishReward(true);
        return;
      }
      // The close can be reported before the reward, so the verdict is left to a short wait. An
      // earlier wait is stopped first, or both could finish the same show.
      mDelayRewardCheckThread.Stop();
      mDelayRewardCheckThread = StartCoroutine(CRWaitForReward());
      return;
  }
}

void AdmobAdapter::LoadResult(AdmodAdStatusHandler* unit, bool success,
                              const std::string& message) {
  const AdsType kind = unit->_Type;
  // Only the load its kind is currently waiting for reports to the download callback; another
  // unit's result just updates that unit.
  if (GetCurrentDownload(kind) == unit)
    AdDownloadCallback(kind, success, message);
  else
    unit->OnAdAvailabilityUpdate(success);
  if (kind == AdsType::Banner) {
    // Applies the last wish to the new client: a banner requested before it had loaded appears
    // now, and a hidden one stays hidden.
    if (mBannerAdVisibility) {
      ShowAdsBanner();
    } else {
      AdsManager::EventOnBannerAdsChanged.Invoke(false);
      HideAdsBanner();
    }
  }
  if (kind == AdsType::RewardedVideo) {
    // Cancels an announcement still pending from an earlier result, so a failure straight after a
    // success is not followed by the old one.
    mRewardedVideoDelayEventChanged.Stop();
    if (success && isActiveAndEnabled())
      mRewardedVideoDelayEventChanged = StartCoroutine(CRDelayRewardAvailability());
    else
      InternalEventOnRewardAdsChanged.Invoke();
  }
}

engine::Routine AdmobAdapter::CRDelayRewardAvailability() {
  co_await engine::WaitForSeconds{1.0f};
  co_await engine::NextFrame();
  // Cleared before the listeners run; otherwise a load result reached from one of them would stop
  // the routine that is calling it.
  mRewardedVideoDelayEventChanged = {};
  InternalEventOnRewardAdsChanged.Invoke();
}

// The unit on screen turns unavailable (its client is destroyed) and is cleared.
void AdmobAdapter::ShownAdEnded() {
  if (mCurrentFullscreenAd) mCurrentFullscreenAd->OnAdAvailabilityUpdate(false);
  mCurrentFullscreenAd = nullptr;
}

// The common end of both rewarded kinds, reached directly on closing when the reward is already
// in, or from CRWaitForReward.
void AdmobAdapter::FinishReward(bool rewarded) {
  spdlog::info("ads: {} {} closed, {}", AdsKindLogName(shownKind_), shownUnitId_,
               rewarded ? "rewarded" : "not rewarded");
  RewardCallback callback = std::move(mRewardAdCallback);
  mRewardAdCallback = nullptr;
  mFullScreenAdShowing = false;
  mHaveRewarded = false;
  shownClient_.reset();
  if (callback) callback(rewarded);
}

engine::Routine AdmobAdapter::CRWaitForReward() {
  // Real time: the wait for a late reward ignores the time scale.
  const int64_t start = engine::Time::unscaledTimeUs();
  // Checks every 0.03 s for at most about 1 s. A reward 0.2 s after the close ends the wait at the
  // next check; with none, the callback gets false.
  while (!mHaveRewarded &&
         engine::Time::unscaledTimeUs() - start < engine::SecondsToUs(kRewardWaitSeconds))
    co_await engine::WaitForSecondsRealtime{kRewardPollSeconds};
  mDelayRewardCheckThread = {};
  FinishReward(mHaveRewarded);
}

// False means nothing was started: the callback is dropped uncalled and the state of a running
// show is untouched. True means the show was requested, and its outcome comes later through the
// callback.
bool AdmobAdapter::ShowFullScreen(AdsType kind, RewardCallback callback, const std::string& adId) {
  AdStatusHandler* found = nullptr;
  // Without an id, a default unit of the kind is chosen. A given id must be known, of the same
  // kind and available for the safe time, so a banner's id passed for an interstitial returns
  // false.
  if (adId.empty()) {
    found = FirstAvailableDefault(kind, AdsAvailableSafeTime);
  } else if (auto it = mAdDownloadHandler.find(adId);
             it != mAdDownloadHandler.end() && it->second->_Type == kind &&
             it->second->IsAvailable(AdsAvailableSafeTime)) {
    found = it->second.get();
  }
  auto* unit = static_cast<AdmodAdStatusHandler*>(found);
  if (!unit || !unit->client) return false;
  if (kind == AdsType::Interstitial)
    mInterstitialAdCallback = std::move(callback);
  else
    mRewardAdCallback = std::move(callback);
  if (kind == AdsType::InterstitialRewardedVideo) mHaveRewarded = false;
  // Recorded before Show, because the events that follow are accepted only from shownClient_.
  mCurrentFullscreenAd = unit;
  shownClient_ = unit->client;
  shownUnitId_ = unit->_Id;
  shownKind_ = kind;
  unit->client->Show();
  return true;
}

bool AdmobAdapter::ShowAdsInterstitial(RewardCallback callback, const std::string& adId) {
  return ShowFullScreen(AdsType::Interstitial, std::move(callback), adId);
}
bool AdmobAdapter::ShowAdsReward(RewardCallback callback, const std::string& adId) {
  return ShowFullScreen(AdsType::RewardedVideo, std::move(callback), adId);
}
bool AdmobAdapter::ShowAdsInterstitialReward(RewardCallback callback, const std::string& adId) {
  return ShowFullScreen(AdsType::InterstitialRewardedVideo, std::move(callback), adId);
}

namespace {
AdmodAdStatusHandler* FirstDefaultBanner(BaseAdsAdapter& a) {
  auto& list = a.mDefaultAdList[static_cast<size_t>(AdsType::Banner)];
  // Only the first default banner is ever used, and a safe time of 0 lets it appear as soon as it
  // is loaded.
  if (list.empty() || !list[0]->IsAvailable(0)) return nullptr;
  return static_cast<AdmodAdStatusHandler*>(list[0]);
}
}  // namespace

void AdmobAdapter::SetBannerPosition(BannerPosition position) {
  // Kept even when no banner is ready, since DownloadAd places the next one with it.
  mBannerPosition = position;
  if (auto* banner = FirstDefaultBanner(*this); banner && banner->client)
    banner->client->SetPosition(LibraryPosition(position));
}

void AdmobAdapter::ShowAdsBanner() {
  // Set before looking for a banner: if none is ready, LoadResult sees the wish and calls this
  // again after the next banner result.
  mBannerAdVisibility = true;
  if (auto* banner = FirstDefaultBanner(*this); banner && banner->client) {
    banner->client->ShowBannerView();
    AdsManager::EventOnBannerAdsChanged.Invoke(true);
  }
}

void AdmobAdapter::HideAdsBanner() {
  AdsManager::EventOnBannerAdsChanged.Invoke(false);
  mBannerAdVisibility = false;
  if (auto* banner = FirstDefaultBanner(*this); banner && banner->client)
    banner->client->HideBannerView();
}

void AdmobAdapter::OnDestroy() {
  // The initialisation callback holds the same token, so an adapter destroyed before the network
  // is ready does not build its lists afterwards.
  life_.reset();  // results still under way find no adapter
  BaseAdsAdapter::OnDestroy();
}

}  // namespace ZelkFramework::Ads
