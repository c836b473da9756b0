// The pure rules that turn the ad settings into ad units: the ';'-separated lists, the placement
// pairs, the units in load priority and the kinds' default lists, and the loader's timing.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "services/ads/ads_type.h"
#include "services/ads/base_adapter_config.h"

namespace ZelkFramework::Ads {

inline constexpr int kAdsKindCount = 5;

// "a;b;;c" -> {"a", "b", "", "c"}; "" -> {}.
std::vector<std::string> SplitAdList(const std::string& text);

// placement -> ad unit id from "p1;id1;p2;id2"; a later pair for a placement wins, an unpaired
// last item is ignored.
std::map<std::string, std::string> ReadPlacementPairs(const std::string& text);

// The id list and the placement text of one kind.
const std::string& AdIdList(const BaseAdapterConfig::PlatformConfig& config, AdsType kind);
const std::string& AdPlacementText(const BaseAdapterConfig::PlatformConfig& config, AdsType kind);

struct AdUnitRef {
  AdsType kind;
  std::string id;
  bool operator==(const AdUnitRef&) const = default;
};

// Every unit once, by priority, and per kind the units a show without an id may use.
struct AdUnitPlan {
  std::vector<AdUnitRef> high;
  std::vector<AdUnitRef> low;
  std::array<std::vector<std::string>, kAdsKindCount> defaults;
};

// The kinds in the order the lists are built and the loaders meet them.
inline constexpr std::array<AdsType, kAdsKindCount> kAdsListOrder = {
    AdsType::RewardedVideo, AdsType::OfferWall, AdsType::Interstitial, AdsType::Banner,
    AdsType::InterstitialRewardedVideo};

// First ids (high priority), then placement units (low, not in the default lists), then the
// further ids (low, and in the default lists); an id belongs to the kind that met it first.
AdUnitPlan BuildAdUnitPlan(const BaseAdapterConfig::PlatformConfig& config,
                           const std::function<bool(AdsType)>& enabled);

// The record's time-out counts above 30 s, up to 300 s; otherwise the settings' one applies.
inline constexpr int kMaxRecordDownloadTimeout = 300;
float EffectiveDownloadTimeout(int recordTimeout, float settingsTimeout);

// The wait after the (errorCount + 1)th consecutive failed load.
float ErrorRetryDelay(float retryInterval, int errorCount);

}  // namespace ZelkFramework::Ads
