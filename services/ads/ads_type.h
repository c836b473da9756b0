// The kinds of ad. NUM, the count of kinds, stands for every kind where a routine takes one.
#pragma once

#include <cstdint>
#include <string_view>

namespace ZelkFramework::Ads {

enum class AdsType : int32_t {
  Banner = 0,
  Interstitial = 1,
  RewardedVideo = 2,
  InterstitialRewardedVideo = 3,
  OfferWall = 4,
  NUM = 5,
};

// The enumerator's name ("RewardedVideo"); "" for a value outside the enumeration.
constexpr std::string_view AdsTypeName(AdsType kind) {
  switch (kind) {
    case AdsType::Banner:
      return "Banner";
    case AdsType::Interstitial:
      return "Interstitial";
    case AdsType::RewardedVideo:
      return "RewardedVideo";
    case AdsType::InterstitialRewardedVideo:
      return "InterstitialRewardedVideo";
    case AdsType::OfferWall:
      return "OfferWall";
    case AdsType::NUM:
      return "NUM";
  }
  return "";
}

// Analytics parameters send the kind by name.
constexpr std::string_view TrackingName(AdsType kind) { return AdsTypeName(kind); }

}  // namespace ZelkFramework::Ads
