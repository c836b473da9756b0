// The game's ad calls. Each takes the action to run when the player has earned the reward and
// two analytics labels: where the request comes from and what the reward is for. Until the ad
// network is wired in, no rewarded ad is ever ready: the player is told so and nothing is paid.
#pragma once

#include <functional>
#include <string>
#include <vector>

class GameAds {
 public:
  GameAds() = delete;

  // A rewarded video; `callBack` runs only once the player has earned the reward. With the
  // tester switch that blocks rewarded ads on, it runs at once.
  static void ShowReward(std::function<void()> callBack, std::string location, std::string item);

  // An interstitial before `action`; none is ever shown here, so `action` runs at once.
  // `percent` is the chance of showing one when one is ready.
  static void ShowFull(std::function<void()> action, std::string location, std::string item,
                       int percent = 100);
  // Opens the game's store page for a rating; logged until the store link is wired in.
  static void RateGame();
  // How many times RateGame was called.
  static int RateGameCalls();
  // Hides the banner; there is no banner until the ad network is wired in.
  static void HideBanner() {}

  struct Request {
    std::string location;
    std::string item;
  };
  // The rewarded requests made, oldest first.
  static const std::vector<Request>& Requests();
  static void ClearRequests();
};
