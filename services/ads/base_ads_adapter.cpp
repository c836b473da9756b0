/*
 * Keeps ad units loaded in the background and holds the state that loading and showing share. Init
 * builds the units from the settings, and StartAdsThread starts the request loops, one per kind or
 * one for all kinds. A loop picks a unit, calls DownloadAd and then watches the kind's load state,
 * which AdDownloadCallback moves to Loaded or Error. Each kind has one state and one current
 * download, so two loads of the same kind must not run together.
 */
#include "services/ads/base_ads_adapter.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>

#include "engine/core/time.h"
#include "framework/utility/utility.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/tracking_manager.h"

namespace ZelkFramework::Ads {

using Analytics::TrackingManager;

std::string_view AdsKindLogName(AdsType kind) {
  switch (kind) {
    case AdsType::Banner:
      return "banner";
    case AdsType::Interstitial:
      return "interstitial";
    case AdsType::RewardedVideo:
      return "rewarded";
    case AdsType::InterstitialRewardedVideo:
      return "rewarded interstitial";
    case AdsType::OfferWall:
      return "offer wall";
    case AdsType::NUM:
      break;
  }
  return "ad";
}

void BaseAdsAdapter::Init(const BaseAdapterConfig& config) {
  mConfig = config;
  UpdateDownloadList();
  mInited = true;
}

// The base show calls only keep the callback and refuse; a subclass that shows ads overrides them.
// Both rewarded kinds share one callback slot.
bool BaseAdsAdapter::ShowAdsInterstitial(RewardCallback callback, const std::string&) {
  mInterstitialAdCallback = std::move(callback);
  return false;
}
bool BaseAdsAdapter::ShowAdsReward(RewardCallback callback, const std::string&) {
  mRewardAdCallback = std::move(callback);
  return false;
}
bool BaseAdsAdapter::ShowAdsInterstitialReward(RewardCallback callback, const std::string&) {
  mRewardAdCallback = std::move(callback);
  return false;
}

std::unique_ptr<AdStatusHandler> BaseAdsAdapter::CreateAdHandler(AdsType kind,
                                                                 const std::string& id) {
  return std::make_unique<AdStatusHandler>(kind, id);
}

void BaseAdsAdapter::UpdateDownloadList() {
  if (!mConfig || !mConfig->Platform()) return;
  AdsManager* manager = AdsManager::I();
  // Without a manager each kind counts as disabled. The filter reads the manager's switches as
  // they stand at this call.
  const AdUnitPlan plan = BuildAdUnitPlan(*mConfig->Platform(), [manager](AdsType kind) {
    return manager && manager->IsAdEnabled(kind);
  });
  auto make = [this](const AdUnitRef& ref) {
    // The map owns the units while the lists keep plain pointers to them, so an entry must stay in
    // the map as long as the lists are in use.
    auto& slot = mAdDownloadHandler[ref.id];
    slot = CreateAdHandler(ref.kind, ref.id);
    return slot.get();
  };
  for (const auto& ref : plan.high) mAdHighPriorityList.push_back(make(ref));
  for (const auto& ref : plan.low) mAdLowPriorityList.push_back(make(ref));
  for (size_t k = 0; k < plan.defaults.size(); ++k)
    for (const auto& id : plan.defaults[k])
      mDefaultAdList[k].push_back(mAdDownloadHandler[id].get());
}

AdStatusHandler* BaseAdsAdapter::FirstAvailableDefault(AdsType kind, float safeTime) {
  if (Index(kind) >= kAdsKindCount) return nullptr;
  for (AdStatusHandler* unit : mDefaultAdList[Index(kind)])
    if (unit->IsAvailable(safeTime)) return unit;
  return nullptr;
}

bool BaseAdsAdapter::IsAdAvailable(AdsType kind, const std::string& adId) {
  if (adId.empty()) return FirstAvailableDefault(kind, AdsAvailableSafeTime) != nullptr;
  // A known id of another kind does not answer: an interstitial unit's id is never ready as a
  // reward.
  auto it = mAdDownloadHandler.find(adId);
  return it != mAdDownloadHandler.end() && it->second->_Type == kind &&
         it->second->IsAvailable(AdsAvailableSafeTime);
}

void BaseAdsAdapter::DownloadAd(AdStatusHandler* unit) {
  mAdsLoadStateArray[Index(unit->_Type)] = AdsLoadState::Downloading;
  mCurrentDownloadArray[Index(unit->_Type)] = unit;
}

void BaseAdsAdapter::AdDownloadCallback(AdsType kind, bool loaded, const std::string& message) {
  if (Index(kind) >= kAdsKindCount) return;
  AdStatusHandler* unit = mCurrentDownloadArray[Index(kind)];
  // An empty slot means the load has already ended, for instance by timeout, and a late answer is
  // dropped here.
  if (!unit || unit->_Type != kind) return;
  mAdsLoadStateArray[Index(kind)] = loaded ? AdsLoadState::Loaded : AdsLoadState::Error;
  if (!loaded) {
    lastError_[Index(kind)] = message;
    if (TrackingManager* hub = TrackingManager::I()) hub->TrackAdsDownloadFail(kind, message);
  }
  mCurrentDownloadArray[Index(kind)] = nullptr;
  unit->OnAdAvailabilityUpdate(loaded);
}

bool BaseAdsAdapter::IsAnyAdsDownload() const {
  return std::any_of(mCurrentDownloadArray.begin(), mCurrentDownloadArray.end(),
                     [](AdStatusHandler* u) { return u != nullptr; });
}

void BaseAdsAdapter::ForceFreeCurrentDownload(AdsType kind) {
  mCurrentDownloadArray[Index(kind)] = nullptr;
  mAdsLoadStateArray[Index(kind)] = AdsLoadState::Idle;
}

void BaseAdsAdapter::AddRewardCallback(RewardCallback callback) {
  // The stored callback moves into the wrapper, since the wrapper takes over its slot. Either of
  // the two may be empty.
  RewardCallback first = std::move(mRewardAdCallback);
  mRewardAdCallback = [first = std::move(first), second = std::move(callback)](bool rewarded) {
    if (first) first(rewarded);
    if (second) second(rewarded);
  };
}

void BaseAdsAdapter::TrackAdRevenue(AdsType kind, double revenue, const std::string& network,
                                    const std::string& currency) {
  if (TrackingManager* hub = TrackingManager::I())
    hub->TrackAdsRevenue(kind, revenue, network, currency);
}

void BaseAdsAdapter::StartAdsThread() {
  if (!mConfig || !mConfig->Platform() || threadsStarted_) return;
  // Set only once the settings are known to exist, so a call that came too early can be repeated,
  // while a second set of loops over the same per-kind state never starts.
  threadsStarted_ = true;
  if (mConfig->Platform()->LoadMultipleAds) {
    // The starts are one second apart, from 0 s for rewarded to 4 s for rewarded interstitial.
    StartCoroutine(CRAutoRequestThread(AdsType::RewardedVideo, 0));
    StartCoroutine(CRAutoRequestThread(AdsType::Interstitial, 1));
    StartCoroutine(CRAutoRequestThread(AdsType::Banner, 2));
    StartCoroutine(CRAutoRequestThread(AdsType::OfferWall, 3));
    StartCoroutine(CRAutoRequestThread(AdsType::InterstitialRewardedVideo, 4));
  } else {
    StartCoroutine(CRAutoRequestThread(AdsType::NUM, 0));
  }
}

// Skipping lastPick keeps one failing unit from being tried twice in a row, and a round that finds
// nothing clears it. With one high unit A and no low units, successive calls return A, nullptr, A
// while A stays unloaded.
AdStatusHandler* BaseAdsAdapter::PickUnit(const std::vector<AdStatusHandler*>& high,
                                          const std::vector<AdStatusHandler*>& low,
                                          AdStatusHandler*& lastPick, size_t& offset) {
  for (AdStatusHandler* unit : high) {
    if (!unit->IsAvailable(0) && unit != lastPick) {
      lastPick = unit;
      return unit;
    }
  }
  if (low.empty()) {
    lastPick = nullptr;
    return nullptr;
  }
  AdStatusHandler* taken = nullptr;
  for (size_t i = 0; i < low.size(); ++i) {
    // The starting point moves on by one with each search of this list: with 3 units and offset 4
    // the order is 1, 2, 0.
    AdStatusHandler* unit = low[(i + offset) % low.size()];
    if (!unit->IsAvailable(0) && unit != lastPick) {
      taken = unit;
      break;
    }
  }
  lastPick = taken;
  ++offset;
  return taken;
}

engine::Routine BaseAdsAdapter::CRAutoRequestThread(AdsType kind, float delayTime) {
  if (delayTime > 0) co_await engine::WaitForSeconds{delayTime};
  std::vector<AdStatusHandler*> high;
  std::vector<AdStatusHandler*> low;
  for (AdStatusHandler* u : mAdHighPriorityList)
    if (kind == AdsType::NUM || u->_Type == kind) high.push_back(u);
  for (AdStatusHandler* u : mAdLowPriorityList)
    if (kind == AdsType::NUM || u->_Type == kind) low.push_back(u);
  if (high.empty()) co_return;

  size_t offset = 0;
  int errorCount = 0;
  AdStatusHandler* lastPick = nullptr;
  while (true) {
    co_await engine::WaitUntil{[] { return Utility::DelayHasInternet(); }};
    AdStatusHandler* unit = PickUnit(high, low, lastPick, offset);
    if (!unit) {
      co_await engine::NextFrame();
      continue;
    }
    co_await engine::WaitWhile{[this] { return FullscreenAdShowing(); }};
    // The waits above may have been long, so the unit is checked again before a load is spent on
    // it.
    unit->ForceCheckAvailable();
    if (unit->IsAvailable(0)) {
      co_await engine::NextFrame();
      continue;
    }
    const AdsType unitKind = unit->_Type;
    const std::string_view name = AdsKindLogName(unitKind);
    const AdsManager* manager = AdsManager::I();
    const float timeout = EffectiveDownloadTimeout(manager ? manager->GetAdsDownloadTimeout() : -1,
                                                   mConfig->GetDownloadTimeout());
    spdlog::info("ads: loading {} {}", name, unit->_Id);
    DownloadAd(unit);
    float loadTime = 0;
    while (true) {
      const AdsLoadState state = mAdsLoadStateArray[Index(unitKind)];
      if (state == AdsLoadState::Downloading) {
        co_await engine::NextFrame();
        loadTime += engine::Time::deltaTime();
        if (loadTime >= timeout &&
            mAdsLoadStateArray[Index(unitKind)] == AdsLoadState::Downloading) {
          spdlog::info("ads: {} {} timed out after {:.0f} s", name, unit->_Id, timeout);
          // Set here too because AdDownloadCallback returns early when the slot is empty, which
          // would leave the state at Downloading and this loop stuck.
          mAdsLoadStateArray[Index(unitKind)] = AdsLoadState::Error;
          AdDownloadCallback(unitKind, false, "timeout");
        }
        continue;
      }
      if (state == AdsLoadState::Error) {
        // errorCount still holds the failures before this one, so the first failure in a row
        // passes 0. It belongs to the loop, not to the unit, and only a successful load resets it.
        const float wait = ErrorRetryDelay(mConfig->GetErrorRetryInterval(), errorCount);
        spdlog::info("ads: {} {} failed to load: {} (next try in {:g} s)", name, unit->_Id,
                     lastError_[Index(unitKind)], wait);
        co_await engine::WaitForSeconds{wait};
        ++errorCount;
        co_await engine::NextFrame();
        break;
      }
      if (state == AdsLoadState::Loaded) {
        errorCount = 0;
        spdlog::info("ads: {} {} filled in {:.1f} s", name, unit->_Id, loadTime);
        std::string event = "ADS_" + std::string(AdsTypeName(unitKind)) + "_DOWNLOAD";
        // RewardedVideo gives ADS_REWARDEDVIDEO_DOWNLOAD. The lambda takes unsigned char because
        // toupper is not defined for negative char values.
        std::transform(event.begin(), event.end(), event.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (TrackingManager* hub = TrackingManager::I()) hub->TrackEvent(event, "value", loadTime);
      }
      // Loaded and Idle both end here; Idle is what ForceFreeCurrentDownload leaves, and the loop
      // then picks again without a retry delay.
      co_await engine::NextFrame();
      break;
    }
  }
}

}  // namespace ZelkFramework::Ads
