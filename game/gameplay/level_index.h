// The one rule for a level index taken from outside (a saved position, a tester's text): it
// is kept within the chapter's levels. Every way into a level goes through these.
#pragma once

#include <algorithm>

#include "game/data/chapter_config.h"

class GameData;

// `level` clamped to 0 .. LevelCount - 1; 0 for a chapter without levels (which starts none).
inline int ClampLevelIndex(const ChapterConfigItem& chapter, int level) {
  return std::clamp(level, 0, std::max(0, static_cast<int>(chapter.LevelCount) - 1));
}

// The chapter's saved position (`currentLevel`). One below 0 or at or past the level count (a
// chapter that shrank, a finished chapter, a damaged save) is set to 0 in the save, logged, and
// 0 is played.
int SavedLevelToPlay(GameData& data, const ChapterConfigItem& chapter);

// The chapter's first level that is not won yet, clamped (GetCurrentLevelV2 says -1 for a
// chapter without levels).
int FirstUnfinishedLevel(GameData& data, const ChapterConfigItem& chapter);
