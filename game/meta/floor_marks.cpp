#include "game/meta/floor_marks.h"

#include <spdlog/spdlog.h>

#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/level_manager.h"

void FloorMarks::Awake() {
  wonSub_ = LevelRoad::OnLevelWon.Connect([this](const LevelWon& won) { OnLevelWon(won); }, this);
}

void FloorMarks::OnLevelWon(const LevelWon&) {
  GameData* data = GameData::I();
  FloorData* floors = FloorData::I();
  if (!floors) {
    spdlog::warn("win: no floor record, so no floor is marked");
    return;
  }
  if (!data) return;
  LevelManager* levels = LevelManager::I();
  const int played = data->CountLevelPlayed();
  for (const FloorConfig& config : GlobalInfo::FloorConfigs.floors) {
    if (config.levelUnlock > played) continue;
    FloorUnlockInfo* floor = floors->GetFloorUnlockInfo(config.id);
    // A threshold passed without a mark (an older save, a changed configuration) is marked too.
    if (!floor || floor->isUnlocked || floor->markUnlock) continue;
    floor->markUnlock = true;
    floors->SetDataChanged(true);
    if (levels) levels->unlockBaseIndex = config.id;
    spdlog::info("win: floor {} marked for unlocking at {} levels played", config.id, played);
  }
}
