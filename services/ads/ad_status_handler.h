// One ad unit with a cached availability answer, polled at most every 1 s while it is not
// available and every 5 s while it is. Game time: the polls and the safe time stop with the
// time scale.
#pragma once

#include <limits>
#include <string>

#include "services/ads/ads_type.h"

namespace ZelkFramework::Ads {

class AdStatusHandler {
 public:
  static constexpr float MaxAvailableTime = std::numeric_limits<float>::max();

  AdStatusHandler(AdsType type, std::string id) : _Type(type), _Id(std::move(id)) {}
  virtual ~AdStatusHandler() = default;

  AdsType _Type;
  std::string _Id;
  bool _Available = false;
  float mLastCheckTime = -1;
  float mAdAvailableTime = MaxAvailableTime;

  // Available, and for at least `safeTime` seconds.
  virtual bool IsAvailable(float safeTime);
  virtual bool BannerAdAvailable() { return false; }
  virtual bool InterstitialAdAvailable() { return false; }
  virtual bool RewardAdAvailable() { return false; }
  virtual bool InterstitialRewardAdAvailable() { return false; }
  virtual bool OfferWallAvailable() { return false; }
  virtual void OnAdAvailabilityUpdate(bool available);
  // Polls now and restarts the available-since time on a yes.
  void ForceCheckAvailable();

 private:
  bool Poll();
};

}  // namespace ZelkFramework::Ads
