/*
 * Builds the game's analytics events and passes them to the tracking hub. Ordinary events go
 * through Send at once, while the two tutorial events run as a routine on the hub that waits for
 * the analytics platform. Without a hub both paths do nothing.
 */
#include "services/analytics/game_tracking.h"

#include "engine/locale/localization.h"
#include "services/analytics/firebase_instance.h"

using ZelkFramework::TrackingParams;
using ZelkFramework::Analytics::TrackingManager;

// The hub is looked up on each call, so an event sent before it exists is dropped and not queued.
void GameTracking::Send(const std::string& name, TrackingParams params) {
  if (auto* hub = TrackingManager::I()) hub->TrackEvent(name, params);
}

// The mode goes out as its name, so Story at level 3 gives the same event as the ByString form
// called with "Story" and 3.
void GameTracking::TrackingPLay(GameMode mode, int level) {
  Send("PLAY", {{"mode", mode}, {"level", level}});
}

void GameTracking::TrackingPlayByString(const std::string& mode, int level) {
  Send("PLAY", {{"mode", mode}, {"level", level}});
}

// The cast cuts towards zero, so 59.9 seconds are sent as 59. The time must fit an int.
void GameTracking::TrackingEnd(GameMode mode, int level, float time, int hint) {
  Send("END", {{"mode", mode}, {"level", level}, {"time", static_cast<int>(time)}, {"hint", hint}});
}

// Has to keep the same keys and cast as TrackingEnd, or one event name would carry two shapes.
void GameTracking::TrackingEndByString(const std::string& mode, int level, float time, int hint) {
  Send("END", {{"mode", mode}, {"level", level}, {"time", static_cast<int>(time)}, {"hint", hint}});
}

void GameTracking::TrackingUnlockBase(int baseId) { Send("UNLOCK_BASE", {{"base", baseId}}); }

void GameTracking::TrackingUnlockBaseItem(int baseId, const std::string& itemName,
                                          bool isCharacter) {
  Send("UNLOCK_BASE_ITEM",
       {{"base", baseId}, {"item_name", itemName}, {"is_character", isCharacter}});
}

void GameTracking::TrackingUseBoosterBase(int baseId) { Send("BASE_BOOSTER", {{"base", baseId}}); }

void GameTracking::TrackingUseX2CoinBase(int baseId) { Send("BASE_X2COINS", {{"base", baseId}}); }

void GameTracking::Tracking_MODE_INFO_POPUP(GameMode mode, const std::string& action,
                                            const std::string& location) {
  Send("MODE_INFO_POPUP", {{"mode", mode}, {"button_action", action}, {"location", location}});
}

void GameTracking::Tracking_MODE_INFO_POPUPByString(const std::string& mode,
                                                    const std::string& action,
                                                    const std::string& location) {
  Send("MODE_INFO_POPUP", {{"mode", mode}, {"button_action", action}, {"location", location}});
}

void GameTracking::TrackingMission(int numberClaim, int numberGoNow, int numberGetAll) {
  Send("Mission", {{"claim", numberClaim}, {"go_now", numberGoNow}, {"get_all", numberGetAll}});
}

void GameTracking::TrackingFirstOpen() { Send("FIRST_LAUNCH", {}); }

// The language is read when the call is made, so localization must have settled on one before.
void GameTracking::TrackLanguage() {
  Send("LOCALIZATION", {{"localize_language", engine::Localization::CurrentLanguage()}});
}

void GameTracking::TrackTutorialBegin() {
  if (auto* hub = TrackingManager::I()) hub->StartCoroutine(CRTutorial(true));
}

void GameTracking::TrackTutorialEnd() {
  if (auto* hub = TrackingManager::I()) hub->StartCoroutine(CRTutorial(false));
}

// HasInstance only asks and starts no check, so something else must have called ChecAndTryInit.
// There is no time limit: while the platform stays unavailable, the routine keeps waiting and
// sends nothing.
engine::Routine GameTracking::CRTutorial(bool begin) {
  // At once when the platform is available already, so the order of the caller's events holds.
  while (!ZelkFramework::FirebaseService::FirebaseInstance::HasInstance())
    co_await engine::NextFrame();
  // Frames may have passed since the routine was started, so the hub is looked up again.
  if (auto* hub = TrackingManager::I()) {
    if (begin)
      hub->FirebaseTutorialBegin();
    else
      hub->FirebaseTutorialComplete();
  }
}
