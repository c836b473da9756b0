// The events the hub builds itself: ads, the screen time "MENU" and the platform's standard
// events.
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "services/analytics/tracking_manager.h"

namespace ZelkFramework::Analytics {

namespace {

// Entries go in one by one through Set, so the event builders below call this after their fixed
// parameters are in place; `from` is left unchanged.
void CopyInto(TrackingParams& to, const TrackingParams& from) {
  for (const auto& [name, value] : from) to.Set(name, value);
}

// Converts byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values other than EOF, which a plain char can hold.
std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string RevenueText(double revenue) {
  // Room for any double in fixed form: the largest have 309 digits before the point, and the
  // smallest need fewer than 350 characters, so to_chars cannot run out of space.
  char buf[400];
  auto res = std::to_chars(buf, buf + sizeof buf, revenue, std::chars_format::fixed);
  std::string text(buf, res.ptr);
  // 0.0125 already has its point and stays "0.0125". Infinity and NaN come out as words, and the
  // finite test keeps a point off them.
  if (text.find('.') == std::string::npos && std::isfinite(revenue)) text += '.';
  return text;
}

void TrackingManager::TrackAdsReady(AdsType kind, TrackingParams parameters) {
  const char* name = nullptr;
  switch (kind) {
    case AdsType::Banner:
      name = "ADS_BANNER_REQUEST";
      break;
    case AdsType::Interstitial:
      name = "ADS_INTERSTITIAL_REQUEST";
      break;
    case AdsType::RewardedVideo:
      // Stored before TrackEvent runs, because that call adds the tracking ids to the dictionary
      // it is given. The cache keeps the caller's entries for a later click or skip.
      mRewardAdsTrackingCacheData = parameters;
      name = "ADS_REWARD_REQUEST";
      break;
    case AdsType::InterstitialRewardedVideo:
      name = "ADS_REWARD_INTERSTITIAL_REQUEST";
      break;
    case AdsType::OfferWall:
      name = "ADS_OFFERWALL_REQUEST";
      break;
    case AdsType::NUM:
      // `name` is still null here, and building a std::string from null is undefined.
      return;
  }
  TrackEvent(name, parameters);
}

void TrackingManager::TrackAdsView(AdsType kind, TrackingParams parameters) {
  // Drops the reward data of the ad before this one. The two rewarded kinds store their own below,
  // so after a banner, interstitial or offer wall view the cache is empty.
  mRewardAdsTrackingCacheData.reset();
  switch (kind) {
    case AdsType::Banner:
      TrackEvent("ADS_BANNER_IMPRESSION", parameters);
      break;
    case AdsType::Interstitial:
      TrackEvent("ADS_INTERSTITIAL_IMPRESSION", parameters);
      TrackLimitedEvent("af_ad_view_interstitial");
      break;
    case AdsType::RewardedVideo:
      mRewardAdsTrackingCacheData = parameters;
      TrackEvent("ADS_REWARD_IMPRESSION", parameters);
      TrackLimitedEvent("af_ad_view_rewarded");
      break;
    case AdsType::InterstitialRewardedVideo:
      mRewardAdsTrackingCacheData = parameters;
      TrackEvent("ADS_REWARD_INTERSTITIAL_IMPRESSION", parameters);
      TrackLimitedEvent("af_ad_view_rewarded");
      break;
    case AdsType::OfferWall:
      TrackEvent("ADS_OFFERWALL_IMPRESSION", parameters);
      break;
    case AdsType::NUM:
      break;
  }
}

void TrackingManager::TrackAdsDownloadFail(AdsType kind, const std::string& message) {
  const char* name = nullptr;
  switch (kind) {
    case AdsType::Banner:
      name = "ADS_BANNER_LOADFAIL";
      break;
    case AdsType::Interstitial:
      name = "ADS_INTERSTITIAL_LOADFAIL";
      break;
    case AdsType::RewardedVideo:
      name = "ADS_REWARD_LOADFAIL";
      break;
    case AdsType::InterstitialRewardedVideo:
      name = "ADS_REWARD_INTERSTITIAL_LOADFAIL";
      break;
    case AdsType::OfferWall:
      name = "ADS_OFFERWALL_LOADFAIL";
      break;
    case AdsType::NUM:
      return;
  }
  TrackEvent(name, "error", message.empty() ? std::string("unknown") : message);
}

// Adds the cached ad data after the caller's entries, or sets location and type to "unknown" when
// nothing is cached. The cache is not cleared here; it stays until the next view or rewarded video
// request.
void TrackingManager::TrackAdsRewardSkip(std::optional<TrackingParams> parameters) {
  TrackingParams params = parameters ? std::move(*parameters) : TrackingParams{};
  if (mRewardAdsTrackingCacheData) {
    CopyInto(params, *mRewardAdsTrackingCacheData);
  } else {
    params.Set("location", "unknown");
    params.Set("type", "unknown");
  }
  TrackEvent("ADS_REWARD_SKIP", params);
}

// The ordinary event carries the amount as a number, the attribution events as text. A rewarded
// video worth 0.0125 without a currency sends value 0.0125 and no currency entry, then
// "af_ad_value" and "af_rv_value" with "0.0125" and "USD". A banner sends the ordinary event
// alone.
void TrackingManager::TrackAdsRevenue(AdsType kind, double revenue, const std::string& network,
                                      const std::string& currency) {
  if (kind == AdsType::NUM) return;
  TrackingParams params{{"value", revenue}};
  if (!network.empty()) params.Set("network", network);
  if (!currency.empty()) params.Set("currency", currency);
  TrackEvent("ADS_" + Upper(AdsTypeName(kind)) + "_ADVALUE", params);
  if (kind == AdsType::Banner) return;
  TrackingParams value{{"af_revenue", RevenueText(revenue)},
                       {"af_currency", currency.empty() ? std::string("USD") : currency}};
  TrackLimitedEvent("af_ad_value", value);
  if (kind == AdsType::RewardedVideo) TrackLimitedEvent("af_rv_value", value);
  if (kind == AdsType::Interstitial) TrackLimitedEvent("af_is_value", value);
}

void TrackingManager::TrackAdsClick(AdsType kind) {
  switch (kind) {
    case AdsType::Banner:
      TrackEvent("ADS_BANNER_CLICK");
      break;
    case AdsType::Interstitial:
      // The cache picks the name: a plain interstitial view empties it, while a rewarded
      // interstitial view fills it, so a click that arrives as Interstitial after the latter is
      // reported as rewarded. The explicit copy keeps the tracking ids out of the cache.
      if (mRewardAdsTrackingCacheData)
        TrackEvent("ADS_REWARD_INTERSTITIAL_CLICK", TrackingParams(*mRewardAdsTrackingCacheData));
      else
        TrackEvent("ADS_INTERSTITIAL_CLICK");
      break;
    case AdsType::RewardedVideo:
      // value_or yields a temporary copy, empty when nothing is cached, so the ids added on
      // sending do not reach the cache.
      TrackEvent("ADS_REWARD_CLICK", mRewardAdsTrackingCacheData.value_or(TrackingParams{}));
      break;
    case AdsType::InterstitialRewardedVideo:
      TrackEvent("ADS_REWARD_INTERSTITIAL_CLICK",
                 mRewardAdsTrackingCacheData.value_or(TrackingParams{}));
      break;
    case AdsType::OfferWall:
    case AdsType::NUM:
      break;
  }
  // Runs after the switch whatever the kind, so an offer wall click gives this attribution event
  // and no ordinary one.
  TrackLimitedEvent("af_ad_click", TrackingParams{{"af_adrev_ad_type", kind}});
}

void TrackingManager::TrackMenuActiveTime(const std::string& menuName, float time,
                                          const TrackingParams& extra) {
  TrackingParams params{{"name", menuName}, {"time", time}};
  CopyInto(params, extra);
  TrackEvent("MENU", params);
}

// `extra` is a by-value copy, so the ids TrackEvent adds stay out of the caller's dictionary.
void TrackingManager::FirebaseTutorialBegin(TrackingParams extra) {
  TrackEvent("tutorial_begin", extra);
}

void TrackingManager::FirebaseTutorialComplete(TrackingParams extra) {
  TrackEvent("tutorial_complete", extra);
}

void TrackingManager::FirebaseLevelUp(const std::string& character, int level,
                                      TrackingParams extra) {
  TrackingParams params{{"character", character}, {"level", level}};
  CopyInto(params, extra);
  TrackEvent("level_up", params);
}

void TrackingManager::FirebasePostScore(const std::string& character, int level, int score,
                                        TrackingParams extra) {
  TrackingParams params{{"character", character}, {"level", level}, {"score", score}};
  CopyInto(params, extra);
  TrackEvent("post_score", params);
}

void TrackingManager::FirebaseEarnVirtualCurrency(const std::string& type, int amount,
                                                  const std::string& reason, TrackingParams extra) {
  TrackingParams params{{"virtual_currency_name", type}, {"value", amount}, {"reason", reason}};
  CopyInto(params, extra);
  TrackEvent("earn_virtual_currency", params);
}

void TrackingManager::FirebaseSpendVirtualCurrency(const std::string& type, int amount,
                                                   const std::string& reason,
                                                   TrackingParams extra) {
  // The reason travels as "item_name" here, while the earning event above sends it as "reason".
  TrackingParams params{{"virtual_currency_name", type}, {"value", amount}, {"item_name", reason}};
  CopyInto(params, extra);
  TrackEvent("spend_virtual_currency", params);
}

void TrackingManager::FirebaseSelectContent(const std::string& content_type,
                                            const std::string& item_id, TrackingParams extra) {
  TrackingParams params{{"content_type", content_type}, {"item_id", item_id}};
  CopyInto(params, extra);
  TrackEvent("select_content", params);
}

}  // namespace ZelkFramework::Analytics
