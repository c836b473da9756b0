/*
 * Caches the availability of one ad unit, asking the virtual check that matches its kind.
 * IsAvailable refreshes the cache when the last check is old enough, and a changed answer goes
 * through OnAdAvailabilityUpdate, which also stamps the available-since time.
 */
#include "services/ads/ad_status_handler.h"

#include "engine/core/time.h"

namespace ZelkFramework::Ads {

bool AdStatusHandler::Poll() {
  switch (_Type) {
    case AdsType::Banner:
      return BannerAdAvailable();
    case AdsType::Interstitial:
      return InterstitialAdAvailable();
    case AdsType::RewardedVideo:
      return RewardAdAvailable();
    case AdsType::InterstitialRewardedVideo:
      return InterstitialRewardAdAvailable();
    case AdsType::OfferWall:
      return OfferWallAvailable();
    case AdsType::NUM:
      break;
  }
  return _Available;
}

bool AdStatusHandler::IsAvailable(float safeTime) {
  const float now = engine::Time::time();
  const float interval = _Available ? 5.f : 1.f;
  if (now - mLastCheckTime > interval) {
    bool answer = Poll();
    // An unchanged yes only moves the check time; a full update would restart the available-since
    // time.
    if (answer != _Available)
      OnAdAvailabilityUpdate(answer);
    else
      mLastCheckTime = now;
  }
  // With safeTime 2, an ad available since 10.0 counts from 12.0 on.
  return _Available && now >= mAdAvailableTime + safeTime;
}

void AdStatusHandler::OnAdAvailabilityUpdate(bool available) {
  const float now = engine::Time::time();
  mLastCheckTime = now;
  _Available = available;
  mAdAvailableTime = available ? now : MaxAvailableTime;
}

void AdStatusHandler::ForceCheckAvailable() {
  bool answer = _Type == AdsType::NUM ? false : Poll();
  OnAdAvailabilityUpdate(answer);
}

}  // namespace ZelkFramework::Ads
