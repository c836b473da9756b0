/*
 * Chooses a tap animation, formats the floor's labels and picks the chapter that play now starts,
 * from the arguments alone and with no state kept between calls.
 */
#include "game/meta/floor_screen_rules.h"

#include <algorithm>
#include <cstdio>

namespace floor_screen {

int PickTapAnimation(int count, int oldIndex, const std::function<int(int, int)>& range) {
  if (count <= 0) return 0;
  int index = range(0, count);
  // With two animations the draw may repeat; with more it never picks the last one again.
  while (count > 2 && index == oldIndex) index = range(0, count);
  return std::clamp(index, 0, count - 1);
}

std::string RateText(double perSecond, bool booster) {
  char buffer[32];
  // A rate of 0.05 with the booster reads "0.10/s"; snprintf cuts a text too long for the buffer.
  std::snprintf(buffer, sizeof buffer, "%.2f/s", perSecond * (booster ? 2.0 : 1.0));
  return buffer;
}

std::string CountText(int owned, int total) {
  return std::to_string(owned) + "/" + std::to_string(total);
}

PlayNowChoice ChoosePlayNow(const std::vector<ChapterView>& catalogue, int32_t lastPlayed) {
  PlayNowChoice choice;
  std::vector<const ChapterView*> candidates;
  for (const ChapterView& c : catalogue)
    if (!c.modeLocked && c.first != LevelState::Lock && !IsLevelDone(c.last))
      candidates.push_back(&c);
  if (candidates.empty()) {
    for (const ChapterView& c : catalogue)
      if (!c.modeLocked && c.first == LevelState::Lock && !c.unlockByAds) candidates.push_back(&c);
    if (!candidates.empty()) {
      // The parameter is overwritten too, so that the loop below finds this chapter: with one
      // chapter finished and one locked of hash 20, 20 is chosen.
      choice.setLastPlayed = true;
      choice.lastPlayed = lastPlayed = candidates.front()->hash;
    }
  }
  for (const ChapterView* c : candidates)
    if (c->hash == lastPlayed) {
      choice.chapter = c->chapter;
      return choice;
    }
  // Also reached when chapters are started but the last played is not among them; with no Story1
  // the chapter stays null.
  for (const ChapterView& c : catalogue)
    if (c.isStory1) {
      choice.chapter = c.chapter;
      break;
    }
  return choice;
}

}  // namespace floor_screen
