// The game's own analytics events, one static call per event. Until the analytics hub stands,
// each event is logged and kept in a list that tests and the tester panel read.
#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "game/data/game_mode.h"

class GameTracking {
 public:
  GameTracking() = delete;

  struct Event {
    std::string name;
    engine::json::Json parameters;  // an object, entries in the order they were added
  };

  // "PLAY" when a level starts; `level` is the real level index + 1.
  static void TrackingPLay(GameMode mode, int level);
  // "END" on a win; `time` is sent as whole seconds (truncated toward zero).
  static void TrackingEnd(GameMode mode, int level, float time, int hint);
  // "FIRST_LAUNCH" on the first run, then "LOCALIZATION" with the current language code.
  static void TrackingFirstOpen();
  static void TrackLanguage();
  static void TrackTutorialBegin();
  static void TrackTutorialEnd();
  // "BASE_BOOSTER" and "BASE_X2COINS" when a floor's booster or double coins are earned;
  // "base" is the floor id.
  static void TrackingUseBoosterBase(int floorId);
  static void TrackingUseX2CoinBase(int floorId);

  static const std::vector<Event>& Recorded();
  // The names of the recorded events, in order.
  static std::vector<std::string> RecordedNames();
  static void ClearRecorded();

 private:
  static void Track(std::string name, engine::json::Json parameters);
};
