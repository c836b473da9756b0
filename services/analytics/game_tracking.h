// The game's own analytics events: one static call per event, each building a fresh parameter
// dictionary (entries in the order listed) for the analytics hub. The scene's "GameTracking"
// object is the hub. Levels are 1-based: the real level index + 1.
#pragma once

#include <string>

#include "engine/core/routine.h"
#include "game/data/game_mode.h"
#include "services/analytics/tracking_manager.h"

// Game modes are sent by name ("Story").
inline std::string_view TrackingName(GameMode mode) { return GameModeName(mode); }

class GameTracking : public ZelkFramework::Analytics::TrackingManager {
 public:
  // "PLAY" {"mode", "level"} when a level starts.
  static void TrackingPLay(GameMode mode, int level);
  static void TrackingPlayByString(const std::string& mode, int level);
  // "END" {"mode", "level", "time" (whole seconds, truncated), "hint"} on a win.
  static void TrackingEnd(GameMode mode, int level, float time, int hint);
  static void TrackingEndByString(const std::string& mode, int level, float time, int hint);
  // "UNLOCK_BASE" {"base"}.
  static void TrackingUnlockBase(int baseId);
  // "UNLOCK_BASE_ITEM" {"base", "item_name", "is_character"}.
  static void TrackingUnlockBaseItem(int baseId, const std::string& itemName, bool isCharacter);
  // "BASE_BOOSTER" {"base"} and "BASE_X2COINS" {"base"}.
  static void TrackingUseBoosterBase(int baseId);
  static void TrackingUseX2CoinBase(int baseId);
  // "MODE_INFO_POPUP" {"mode", "button_action", "location"}.
  static void Tracking_MODE_INFO_POPUP(GameMode mode, const std::string& action,
                                       const std::string& location);
  static void Tracking_MODE_INFO_POPUPByString(const std::string& mode, const std::string& action,
                                               const std::string& location);
  // "Mission" {"claim", "go_now", "get_all"}: the running counts after the one that grew.
  static void TrackingMission(int numberClaim, int numberGoNow, int numberGetAll);
  // "FIRST_LAUNCH" {} on the first run, then "LOCALIZATION" {"localize_language"}.
  static void TrackingFirstOpen();
  static void TrackLanguage();
  // "tutorial_begin" and "tutorial_complete", once the analytics platform is available.
  static void TrackTutorialBegin();
  static void TrackTutorialEnd();

 private:
  static void Send(const std::string& name, ZelkFramework::TrackingParams params);
  static engine::Routine CRTutorial(bool begin);
};
