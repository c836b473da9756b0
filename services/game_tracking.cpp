/*
 * Builds one JSON object per analytics event and passes it to Track, which logs it and appends it
 * to a process-wide list. The readers and ClearRecorded work on that same list, so they see what
 * was tracked since the last clear, oldest first.
 */
#include "services/game_tracking.h"

#include <spdlog/spdlog.h>

#include "engine/locale/localization.h"

namespace {
std::vector<GameTracking::Event>& Events() {
  static std::vector<GameTracking::Event> events;
  return events;
}
}  // namespace

// Logs before storing, because both arguments are moved into the list and can't be relied on
// afterwards.
void GameTracking::Track(std::string name, engine::json::Json parameters) {
  spdlog::info("analytics {} {}", name, engine::json::Dump(parameters));
  Events().push_back({std::move(name), std::move(parameters)});
}

void GameTracking::TrackingPLay(GameMode mode, int level) {
  engine::json::Json p = engine::json::Json::object();
  p["mode"] = std::string(GameModeName(mode));
  p["level"] = level;
  Track("PLAY", std::move(p));
}

void GameTracking::TrackingEnd(GameMode mode, int level, float time, int hint) {
  engine::json::Json p = engine::json::Json::object();
  p["mode"] = std::string(GameModeName(mode));
  p["level"] = level;
  // The cast drops the fraction: 59.9 is sent as 59.
  p["time"] = static_cast<int>(time);
  p["hint"] = hint;
  Track("END", std::move(p));
}

void GameTracking::TrackingFirstOpen() { Track("FIRST_LAUNCH", engine::json::Json::object()); }

void GameTracking::TrackLanguage() {
  engine::json::Json p = engine::json::Json::object();
  p["localize_language"] = engine::Localization::CurrentLanguage();
  Track("LOCALIZATION", std::move(p));
}

void GameTracking::TrackTutorialBegin() { Track("tutorial_begin", engine::json::Json::object()); }
void GameTracking::TrackTutorialEnd() { Track("tutorial_complete", engine::json::Json::object()); }

void GameTracking::TrackingUseBoosterBase(int floorId) {
  engine::json::Json p = engine::json::Json::object();
  p["base"] = floorId;
  Track("BASE_BOOSTER", std::move(p));
}

void GameTracking::TrackingUseX2CoinBase(int floorId) {
  engine::json::Json p = engine::json::Json::object();
  p["base"] = floorId;
  Track("BASE_X2COINS", std::move(p));
}

// Hands out the live list, so a held reference sees later events and goes empty after
// ClearRecorded; RecordedNames gives copies instead.
const std::vector<GameTracking::Event>& GameTracking::Recorded() { return Events(); }

std::vector<std::string> GameTracking::RecordedNames() {
  std::vector<std::string> out;
  for (const auto& e : Events()) out.push_back(e.name);
  return out;
}

void GameTracking::ClearRecorded() { Events().clear(); }
