/*
 * Answers the home screen's questions from the arguments, plus two lookups: the tab colours in
 * GlobalInfo and the locked modes in GameData. Nothing here stores state, and random choices come
 * in as a roll, so the same inputs and globals give the same answer. Empty lists and zero counts
 * are settled before an element is read or a remainder is taken.
 */
#include "game/shell/home/home_rules.h"

#include <algorithm>
#include <cmath>

#include "game/data/game_data.h"
#include "game/data/global_info.h"

namespace home {

int StartPageIndex(int currentIndex, int activeCount) {
  if (currentIndex < 0 || activeCount <= 0) return 0;
  return std::min(currentIndex, activeCount - 1);
}

TabLook TabLookFor(int position, int current) {
  const Color32 c = GlobalInfo::HomeMenuButtonColor[position == current ? 1 : 0];
  return {engine::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f),
          position != current};
}

int CompletedLevels(const std::vector<LevelState>& states, int levelCount) {
  // A negative levelCount becomes 0 before the cast, which would otherwise turn it into a huge
  // size.
  const size_t n = std::min(states.size(), static_cast<size_t>(std::max(levelCount, 0)));
  return static_cast<int>(std::count_if(states.begin(), states.begin() + static_cast<long>(n),
                                        [](LevelState s) { return IsLevelDone(s); }));
}

bool IsInProgress(const ChapterConfigItem& chapter, const std::vector<LevelState>& states) {
  if (GameData::IsModeLocked(chapter.Mode) || states.empty()) return false;
  return states.front() != LevelState::Lock && !IsLevelDone(states.back());
}

bool GamesBadge(const CustomChapterLevelUnlock& saved,
                const std::vector<ChapterConfigItem*>& catalogue) {
  for (const auto& [hash, holder] : saved) {
    if (holder.LevelUnlockData.empty()) continue;
    auto it = std::find_if(catalogue.begin(), catalogue.end(),
                           [&](const ChapterConfigItem* c) { return c && c->ChapterHash == hash; });
    if (it == catalogue.end() || GameData::IsModeLocked((*it)->Mode)) continue;
    if (holder.LevelUnlockData.front() == LevelState::Lock) return true;
  }
  return false;
}

bool FloorBadge(const std::vector<double>& coinsPerFloor) {
  // Floors are not added up: two floors with 0.6 each raise no badge.
  return std::any_of(coinsPerFloor.begin(), coinsPerFloor.end(), [](double v) { return v >= 1; });
}

int IconFrame(double gameTime, int frames) {
  if (frames <= 0) return -1;
  // Time is rounded to the nearest 0.2 s step: at 1.2 s with 4 frames, k is 6 and the frame is 2.
  // The double remainder below brings a negative k back into 0 to n - 1.
  const auto k = static_cast<long long>(std::llround(gameTime / 0.2));
  const long long n = frames;
  return static_cast<int>(((k % n) + n) % n);
}

float EnsureVisibilityDelta(float viewportHeight, float contentY, float childTop, float childHeight,
                            float padding) {
  // Content y grows as the list scrolls down, so the visible band runs from -contentY to -contentY
  // - viewportHeight. With a height of 100, contentY 0, no padding and a 50 tall child at -120,
  // the child ends at -170, 70 below the band, and the result is 70.
  const float top = -contentY;
  const float bottom = -contentY - viewportHeight;
  if (childTop > top - padding) return top - padding - childTop;
  if (childTop - childHeight < bottom + padding) return bottom + padding - (childTop - childHeight);
  return 0;
}

bool ShowsPromo(int daysSinceInstall, int lastShownDay) {
  return daysSinceInstall % 2 == 1 && daysSinceInstall != lastShownDay;
}

std::vector<int> PromoCandidates(const std::vector<int>& levelsWon) {
  std::vector<int> fresh, all;
  for (size_t i = 0; i < levelsWon.size(); ++i) {
    all.push_back(static_cast<int>(i));
    if (levelsWon[i] == 0) fresh.push_back(static_cast<int>(i));
  }
  return fresh.empty() ? all : fresh;
}

int OtherIndex(int count, int last, int roll) {
  if (count <= 0) return -1;
  roll = std::max(roll, 0);
  if (count == 1 || last < 0 || last >= count) return roll % count;
  // Rolling over one value fewer and shifting the results from last upwards leaves last out. With
  // count 5 and last 2, roll 7 gives 3 and becomes 4, while roll 5 gives 1 and stays 1.
  const int i = roll % (count - 1);
  return i >= last ? i + 1 : i;
}

}  // namespace home
