// The one rule for a level index taken from outside (a saved position, a tester's text): it
// is kept within the chapter's levels.
#pragma once

#include <algorithm>

#include "game/data/chapter_config.h"

// `level` clamped to 0 .. LevelCount - 1; 0 for a chapter without levels (which starts none).
inline int ClampLevelIndex(const ChapterConfigItem& chapter, int level) {
  return std::clamp(level, 0, std::max(0, static_cast<int>(chapter.LevelCount) - 1));
}
