/*
 * Serves the game's requests: a rewarded offer becomes a check, a show and a payout, and an ad
 * that is not ready ends in a popup. The caller's callback travels through AdsManager and runs
 * when the ad pays out, or at once when BlockReward holds. Full-screen requests show nothing, and
 * rating opens the store page if one is configured.
 */
#include "services/ads/game_ads.h"

#include <spdlog/spdlog.h>

#include "engine/platform/platform.h"
#include "engine/sdk/service_settings.h"
#include "framework/ui/canvas_manager.h"
#include "framework/utility/utility.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/data/mission_manager.h"

using ZelkFramework::Ads::AdsManager;

namespace {

// Why no rewarded ad is ready, for the log.
const char* NoAdReason(AdsManager* ads) {
  // Tests in the same order as IsRewardAvailable, so the last answer remains when adapter and
  // network are both there.
  if (!ads->Adapter()) return "no ad settings";
  if (!ZelkFramework::Utility::HasInternet()) return "no network";
  return "no unit loaded";
}

void AdvanceWatchVideo() {
  if (MissionManager* missions = MissionManager::I())
    missions->UpdateMissionProgress(NameMission::WatchVideo, 1,
                                    missions->GetMissionStarIndex(NameMission::WatchVideo), true);
}

}  // namespace

void GameAds::ShowReward(std::function<void()> callBack, std::string location, std::string item) {
  if (GameData* data = GameData::I(); data && data->BlockReward()) {
    // Pays out at once and leaves the WatchVideo mission alone, as no ad was watched.
    if (callBack) callBack();
    return;
  }
  AdsManager* ads = AdsManager::I();
  if (!ads) return;
  if (!ads->IsRewardAvailable(location, "", false)) {
    spdlog::info("ads: rewarded requested at {} / {}: no ad ready: {}", location, item,
                 NoAdReason(ads));
    ZelkFramework::CanvasManager::Push(GlobalInfo::NoRewardAdsPopup);
    return;
  }
  spdlog::info("ads: rewarded requested at {} / {}: ready", location, item);
  // A second tap while an ad is on screen starts nothing.
  if (ads->IsFullscreenAdShowing()) return;
  // callBack is moved in here and must not be used further down.
  auto completion = [callBack = std::move(callBack)](bool rewarded) {
    if (!rewarded) return;
    if (callBack) callBack();
    AdvanceWatchVideo();
  };
  if (!ads->ShowRewardVideo(std::move(completion), location, item, "", false)) {
    // Ready, yet refused (only an interstitial answered for the reward): no button stays dead.
    spdlog::info("ads: rewarded {} / {} refused", location, item);
    ZelkFramework::CanvasManager::Push(GlobalInfo::NoRewardAdsPopup);
  }
}

void GameAds::ShowFull(std::function<void()> callBack, const std::string&, const std::string&,
                       int) {
  // The caller continues from this callback, so it runs although no ad shows.
  if (callBack) callBack();
}

void GameAds::HideBanner() {
  if (AdsManager* ads = AdsManager::I()) ads->HideBanner();
}

namespace {
int gRateCalls = 0;
}

int GameAds::RateGameCalls() { return gRateCalls; }

void GameAds::RateGame() {
  // Counted before the page lookup, so calls without a store page count too.
  ++gRateCalls;
  const std::string prefix = engine::sdk::ServiceSettings::Get(engine::sdk::kStorePagePrefix);
  if (prefix.empty()) {
    spdlog::info("rate: no store page configured");
    return;
  }
  engine::Platform::OpenURL(prefix + engine::sdk::ServiceSettings::Get(engine::sdk::kAppId));
}
