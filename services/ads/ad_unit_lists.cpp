/*
 * Turns the configured id and placement texts into an ordered plan of ad units and computes the
 * loader's waiting times. BuildAdUnitPlan splits the texts of each kind and walks them in three
 * passes that share one set of known ids, so an id enters the plan once. The functions keep no
 * state between calls.
 */
#include "services/ads/ad_unit_lists.h"

#include <algorithm>
#include <set>

namespace ZelkFramework::Ads {

std::vector<std::string> SplitAdList(const std::string& text) {
  std::vector<std::string> out;
  if (text.empty()) return out;
  size_t start = 0;
  while (true) {
    size_t end = text.find(';', start);
    // A trailing ';' gives an empty last item: for "a;" the second round starts at 2, the text's
    // length, where substr still returns an empty string.
    out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

std::map<std::string, std::string> ReadPlacementPairs(const std::string& text) {
  std::map<std::string, std::string> out;
  std::vector<std::string> items = SplitAdList(text);
  for (size_t i = 0; i + 1 < items.size(); i += 2) out[items[i]] = items[i + 1];
  return out;
}

const std::string& AdIdList(const BaseAdapterConfig::PlatformConfig& c, AdsType kind) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kNone;
  switch (kind) {
    case AdsType::Banner:
      return c.BannerlId;
    case AdsType::Interstitial:
      return c.InterstitialId;
    case AdsType::RewardedVideo:
      return c.RewardedVideoId;
    case AdsType::InterstitialRewardedVideo:
      return c.InterstitialRewardedId;
    case AdsType::OfferWall:
      return c.OfferWallId;
    case AdsType::NUM:
      break;
  }
  return kNone;
}

const std::string& AdPlacementText(const BaseAdapterConfig::PlatformConfig& c, AdsType kind) {
  static const std::string kNone;
  switch (kind) {
    case AdsType::Banner:
      return c.BannerAdPlacementConfig;
    case AdsType::Interstitial:
      return c.InterstitialAdPlacementConfig;
    case AdsType::RewardedVideo:
      return c.RewardAdPlacementConfig;
    case AdsType::InterstitialRewardedVideo:
      return c.InterstitialRewardedPlacementConfig;
    case AdsType::OfferWall:
      return c.OfferWallPlacementConfig;
    case AdsType::NUM:
      break;
  }
  return kNone;
}

AdUnitPlan BuildAdUnitPlan(const BaseAdapterConfig::PlatformConfig& config,
                           const std::function<bool(AdsType)>& enabled) {
  AdUnitPlan plan;
  std::set<std::string> known;
  std::array<std::vector<std::string>, kAdsKindCount> ids;
  std::array<std::vector<std::string>, kAdsKindCount> placements;
  for (AdsType kind : kAdsListOrder) {
    ids[static_cast<size_t>(kind)] = SplitAdList(AdIdList(config, kind));
    placements[static_cast<size_t>(kind)] = SplitAdList(AdPlacementText(config, kind));
  }
  // An empty function counts as every kind being off, which leaves the plan empty.
  auto on = [&](AdsType kind) { return enabled && enabled(kind); };

  for (AdsType kind : kAdsListOrder) {
    const auto& list = ids[static_cast<size_t>(kind)];
    // A kind whose first id is empty or already taken gets no high unit, but its further ids are
    // still read in the last pass.
    if (!on(kind) || list.empty() || list[0].empty() || known.count(list[0])) continue;
    known.insert(list[0]);
    plan.high.push_back({kind, list[0]});
    plan.defaults[static_cast<size_t>(kind)].push_back(list[0]);
  }

  size_t pairs = 0;
  // Whole pairs only: "p1;id1;p2" has three items and counts as one pair.
  for (const auto& p : placements) pairs = std::max(pairs, p.size() / 2);
  for (size_t i = 0; i < pairs; ++i) {
    // The kinds take turns, so the first pair of each kind comes before any second pair.
    for (AdsType kind : kAdsListOrder) {
      const auto& p = placements[static_cast<size_t>(kind)];
      if (!on(kind) || 2 * i + 1 >= p.size()) continue;
      const std::string& id = p[2 * i + 1];
      if (id.empty() || known.count(id)) continue;
      known.insert(id);
      plan.low.push_back({kind, id});
    }
  }

  size_t longest = 0;
  for (const auto& l : ids) longest = std::max(longest, l.size());
  // Starts at 1 because position 0 was the first pass. With rewarded "a;b;c", banner "x;y" and no
  // placements, high is a, x and low is b, y, c.
  for (size_t pos = 1; pos < longest; ++pos) {
    for (AdsType kind : kAdsListOrder) {
      const auto& list = ids[static_cast<size_t>(kind)];
      if (!on(kind) || pos >= list.size() || list[pos].empty() || known.count(list[pos])) continue;
      known.insert(list[pos]);
      plan.low.push_back({kind, list[pos]});
      plan.defaults[static_cast<size_t>(kind)].push_back(list[pos]);
    }
  }
  return plan;
}

float EffectiveDownloadTimeout(int recordTimeout, float settingsTimeout) {
  // A record of 30 leaves the settings' value in force, 31 gives 31 and 500 gives 300.
  if (recordTimeout > 30)
    return static_cast<float>(std::min(recordTimeout, kMaxRecordDownloadTimeout));
  return settingsTimeout;
}

float ErrorRetryDelay(float retryInterval, int errorCount) {
  static constexpr std::array<float, 4> kExtra = {0, 2, 4, 6};
  // With an interval of 10 s, the error counts 0, 1, 2 and 3 wait 10, 12, 14 and 16 s; higher
  // counts stay at 16.
  return retryInterval + kExtra[static_cast<size_t>(std::clamp(errorCount, 0, 3))];
}

}  // namespace ZelkFramework::Ads
