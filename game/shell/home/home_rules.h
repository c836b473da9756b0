// The home screen's decisions as plain functions over the saved state and the catalogue, so the
// screen's classes only apply them: which page the strip starts on, how the tabs look, which
// badges show, which chapters are in progress, a card's progress and its icon frame, and how far
// a list scrolls to bring a row into view.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "game/data/chapter_config.h"
#include "game/data/game_data_save.h"
#include "game/data/level_state.h"

namespace home {

// The page the strip shows first: the page it showed before, kept inside the pages there are;
// 0 when it showed none yet or when there are no pages.
int StartPageIndex(int currentIndex, int activeCount);

struct TabLook {
  engine::Color color;
  bool interactable = true;
};
// Tab `position` with page `current` in view: the selected tab is blue and cannot be pressed.
TabLook TabLookFor(int position, int current);

// Levels won (Finish or FinishTry) among the first `levelCount` saved states; states the save
// lacks count as not won.
int CompletedLevels(const std::vector<LevelState>& states, int levelCount);

// A chapter is in progress when its mode is open, its first level is open and its last level
// is not won. A chapter with no saved states is not.
bool IsInProgress(const ChapterConfigItem& chapter, const std::vector<LevelState>& states);

// The games tab's badge: some saved chapter entry of an open mode in the catalogue still has its
// first level locked (a chapter the player has not begun). Entries without a catalogue chapter
// or without level states are skipped.
bool GamesBadge(const CustomChapterLevelUnlock& saved,
                const std::vector<ChapterConfigItem*>& catalogue);

// The floor button's badge: some floor has a whole coin waiting.
bool FloorBadge(const std::vector<double>& coinsPerFloor);

// The icon frame at `gameTime` seconds for `frames` frames: 5 frames a second, every card in
// step; -1 when there are no frames.
int IconFrame(double gameTime, int frames);

// How far (along y) a vertical list's content moves so that a child (its top at `childTop`,
// `childHeight` tall, in content units, 0 or negative downwards) is inside a viewport
// `viewportHeight` tall, with the content at `contentY`; 0 when it is already inside.
float EnsureVisibilityDelta(float viewportHeight, float contentY, float childTop, float childHeight,
                            float padding);

// The promoted-chapter card shows on odd whole days since installation, each such day once.
bool ShowsPromo(int daysSinceInstall, int lastShownDay);

// The positions the promoted chapter is picked from, given the levels won of each candidate:
// those with none won, else all of them.
std::vector<int> PromoCandidates(const std::vector<int>& levelsWon);

// An index below `count` other than `last` (any when there is only one), chosen by `roll` (a
// non-negative random number); -1 when `count` is 0.
int OtherIndex(int count, int last, int roll);

}  // namespace home
