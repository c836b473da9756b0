// The floor screens' decisions as pure functions, so the screens stay thin and the tests can
// give any house, any progress and any random draw.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/data/level_state.h"

struct ChapterConfigItem;

namespace floor_screen {

// A locked floor's guide shows only strictly inside the band between the two limits.
constexpr bool IsInsideBand(float y, float limitTop, float limitBottom) {
  return y < limitTop && y > limitBottom;
}

// The animation a tap plays, of `count`: any of them, but with three or more never the one
// of the last action (`oldIndex`, 0 when none ran), so a tap never repeats the idle one.
// `range(min, max)` draws from min to max - 1.
int PickTapAnimation(int count, int oldIndex, const std::function<int(int, int)>& range);

// "0.10/s": the floor's rate, doubled while its booster runs.
std::string RateText(double perSecond, bool booster);
// "2/5": owned characters of the configured ones.
std::string CountText(int owned, int total);

// What play now needs to know of a chapter.
struct ChapterView {
  const ChapterConfigItem* chapter = nullptr;
  bool modeLocked = false;
  bool unlockByAds = false;
  LevelState first = LevelState::Lock;
  LevelState last = LevelState::Lock;
  int32_t hash = 0;
  bool isStory1 = false;
};
struct PlayNowChoice {
  const ChapterConfigItem* chapter = nullptr;
  // Set when play now chose a chapter not yet started as the last played one.
  bool setLastPlayed = false;
  int32_t lastPlayed = -1;
};
// Chapters started and not finished; with none, the first not yet started becomes the last
// played; the last played one among them is continued, else "Story1". The caller leaves out
// chapters with no level to start.
PlayNowChoice ChoosePlayNow(const std::vector<ChapterView>& catalogue, int32_t lastPlayed);

}  // namespace floor_screen
