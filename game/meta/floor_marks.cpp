/*
 * Subscribes to level wins and compares each configured threshold with the count of levels played.
 * A floor that gets a mark is changed in the floor record, which is then flagged as changed.
 */
#include "game/meta/floor_marks.h"

#include <spdlog/spdlog.h>

#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/level_manager.h"

void FloorMarks::Awake() {
  wonSub_ = LevelRoad::OnLevelWon.Connect([](const LevelWon&) { MarkReached(true); }, this);
}

int FloorMarks::MarkReached(bool fromWin) {
  GameData* data = GameData::I();
  FloorData* floors = FloorData::I();
  if (!floors) {
    spdlog::warn("floors: no floor record, so no floor is marked");
    return 0;
  }
  if (!data) return 0;
  LevelManager* levels = LevelManager::I();
  const int played = data->CountLevelPlayed();
  int marked = 0;
  for (const FloorConfig& config : GlobalInfo::FloorConfigs.floors) {
    if (config.levelUnlock > played) continue;
    FloorUnlockInfo* floor = floors->GetFloorUnlockInfo(config.id);
    // A floor marked once is skipped later, so repeated runs neither count nor log it again.
    if (!floor || floor->isUnlocked || floor->markUnlock) continue;
    floor->markUnlock = true;
    floors->SetDataChanged(true);
    ++marked;
    // Later entries overwrite earlier ones: if one run marks floors 2 and 3 in that order, 3
    // stays.
    if (fromWin && levels) levels->unlockBaseIndex = config.id;
    spdlog::info("floors: floor {} marked for unlocking at {} levels played", config.id, played);
  }
  return marked;
}
