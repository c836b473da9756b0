// The ad settings asset ("Data/AdsConfig"): the load timing and, per platform, the ad network's
// app id, the ad unit id lists of each kind and the placement texts. Only the Android block is
// read on this platform.
#pragma once

#include <optional>
#include <string>

#include "engine/core/json.h"

namespace ZelkFramework::Ads {

struct BaseAdapterConfig {
  static constexpr const char* kResourcePath = "Data/AdsConfig";

  struct PlatformConfig {
    bool LoadMultipleAds = true;
    std::string AppId;
    // ';'-separated ad unit ids; the first of a list is the kind's high-priority unit.
    std::string BannerlId;
    std::string InterstitialId;
    std::string RewardedVideoId;
    std::string InterstitialRewardedId;
    std::string OfferWallId;
    // Other networks' settings, carried as data.
    std::string IronsourceId;
    std::string ApplovingSDKKey;
    std::string TopOnAppId;
    std::string TopOnAppKey;
    // ';'-separated pairs placement;adId;...
    std::string BannerAdPlacementConfig;
    std::string InterstitialAdPlacementConfig;
    std::string RewardAdPlacementConfig;
    std::string OfferWallPlacementConfig;
    std::string InterstitialRewardedPlacementConfig;
  };

  float AdsErrorRetryInterval = 3;
  float AdsDownloadTimeout = 30;
  std::optional<PlatformConfig> Android;
  std::optional<PlatformConfig> iOS;
  std::optional<PlatformConfig> instanceGame;

  // The block this platform reads; none when the asset has no Android block.
  const PlatformConfig* Platform() const { return Android ? &*Android : nullptr; }
  float GetErrorRetryInterval() const { return AdsErrorRetryInterval; }
  float GetDownloadTimeout() const { return AdsDownloadTimeout; }

  // The asset's settings; none when it is missing or does not read (the loader logs why).
  static std::optional<BaseAdapterConfig> Load();
};

ENGINE_RECORD(BaseAdapterConfig::PlatformConfig, LoadMultipleAds, AppId, BannerlId, InterstitialId,
              RewardedVideoId, InterstitialRewardedId, OfferWallId, IronsourceId, ApplovingSDKKey,
              TopOnAppId, TopOnAppKey, BannerAdPlacementConfig, InterstitialAdPlacementConfig,
              RewardAdPlacementConfig, OfferWallPlacementConfig,
              InterstitialRewardedPlacementConfig)
ENGINE_RECORD(BaseAdapterConfig, AdsErrorRetryInterval, AdsDownloadTimeout, Android, iOS,
              instanceGame)

}  // namespace ZelkFramework::Ads
