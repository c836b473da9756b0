/*
 * Answers the game's ad calls without an ad network: a rewarded request either pays at once under
 * the tester switch or is recorded and answered with a popup, while an interstitial request goes
 * straight to its action. The recorded requests and the rating count sit in function-local statics
 * that ClearRequests resets together.
 */
#include "services/game_ads.h"

#include <spdlog/spdlog.h>

#include "framework/ui/canvas_manager.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"

namespace {
std::vector<GameAds::Request>& RequestList() {
  static std::vector<GameAds::Request> requests;
  return requests;
}
int& RateCalls() {
  static int calls = 0;
  return calls;
}
}  // namespace

void GameAds::ShowReward(std::function<void()> callBack, std::string location, std::string item) {
  if (GameData* data = GameData::I(); data && data->BlockReward()) {
    if (callBack) callBack();
    return;
  }
  spdlog::info("ads: no rewarded ad ready for {} / {}", location, item);
  // The strings are moved away here, so the log call above has to read them first.
  RequestList().push_back({std::move(location), std::move(item)});
  ZelkFramework::CanvasManager::Push(GlobalInfo::NoRewardAdsPopup);
}

void GameAds::ShowFull(std::function<void()> action, std::string location, std::string item,
                       int percent) {
  spdlog::debug("ads: no interstitial for {} / {} ({}%)", location, item, percent);
  if (action) action();
}

void GameAds::RateGame() {
  ++RateCalls();
  spdlog::info("ads: the store page would open for a rating");
}

int GameAds::RateGameCalls() { return RateCalls(); }

const std::vector<GameAds::Request>& GameAds::Requests() { return RequestList(); }
void GameAds::ClearRequests() {
  RequestList().clear();
  RateCalls() = 0;
}
