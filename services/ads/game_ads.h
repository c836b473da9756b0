// The game's ad calls, and the scene component that carries the ad manager. Each call takes the
// action to run when the player has earned the reward and two analytics labels: where the
// request comes from and what the reward is for. The only ad the player ever sees is the
// rewarded video a reward button starts.
#pragma once

#include <functional>
#include <string>

#include "services/ads/ads_manager.h"

class GameAds : public ZelkFramework::Ads::AdsManager {
 public:
  // A rewarded video; `callBack` runs only once the player has earned the reward. No ad ready
  // (or the show refused): the no-ad popup. With the tester switch that blocks rewarded ads on,
  // it runs at once.
  static void ShowReward(std::function<void()> callBack, std::string location, std::string item);
  // The interstitial call: nothing is shown; `callBack` runs at once when given.
  static void ShowFull(std::function<void()> callBack, const std::string& reason,
                       const std::string& placement, int showRate = 100);
  static void ShowBanner() {}
  static void HideBanner();
  // Opens the game's page in the app store ("StorePagePrefix" + "AppId").
  static void RateGame();
  // How many times RateGame was called (the rate popup's tests).
  static int RateGameCalls();
};
