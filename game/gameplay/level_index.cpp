/*
 * Picks the level to play from a chapter's record; the saved-position path also writes its
 * correction back.
 */
#include "game/gameplay/level_index.h"

#include <spdlog/spdlog.h>

#include "game/data/game_data.h"

int SavedLevelToPlay(GameData& data, const ChapterConfigItem& chapter) {
  LevelUnlockHolder& unlock = data.GetUnlockInfo(chapter);
  const int saved = unlock.currentLevel;
  // With 20 levels, winning the last one stores 20, which fails here and becomes 0;
  // FirstUnfinishedLevel would clamp 20 to 19.
  if (saved >= 0 && saved < chapter.LevelCount) return saved;
  spdlog::info("level index {} of chapter {} is outside 0..{}: level 0 is played and saved",
               saved, chapter.ChapterKey, chapter.LevelCount - 1);
  unlock.currentLevel = 0;
  // The holder is written in place, so the record is marked by hand.
  data.Save();
  return 0;
}

int FirstUnfinishedLevel(GameData& data, const ChapterConfigItem& chapter) {
  return ClampLevelIndex(chapter, data.GetCurrentLevelV2(chapter));
}
