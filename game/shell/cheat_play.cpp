/*
 * Turns the two texts into a chapter and a level index. The number is checked first, then the
 * name, then the chapter's level count, and the first failure returns with the chapter still null.
 */
#include "game/shell/cheat_play.h"

#include <fmt/format.h>

#include <limits>

#include "framework/utility/number_text.h"
#include "game/data/chapter_config.h"
#include "game/gameplay/level_index.h"

CheatPlay ResolveCheatPlay(const std::vector<ChapterConfigItem*>& chapters,
                           std::string_view chapterName, std::string_view levelText) {
  CheatPlay play;
  if (ZelkFramework::TrimSpaces(levelText).empty()) return play;
  int64_t number = 0;
  if (!ZelkFramework::TryParseInt(levelText, number)) {
    play.problem = fmt::format("the level \"{}\" is not a whole number", levelText);
    return play;
  }
  ChapterConfigItem* chapter = nullptr;
  for (ChapterConfigItem* c : chapters)
    if (c && c->ChapterName == chapterName) {
      chapter = c;
      break;
    }
  if (!chapter) {
    play.problem = fmt::format("no chapter is named \"{}\"", chapterName);
    return play;
  }
  if (chapter->LevelCount <= 0) {
    play.problem = fmt::format("chapter {} has no levels", chapter->ChapterName);
    return play;
  }
  constexpr int64_t kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  play.chapter = chapter;
  // Holding the number to int's range before the cast keeps a huge one from wrapping: 5000000000
  // becomes 2147483647, which ClampLevelIndex then brings into the chapter.
  play.level = ClampLevelIndex(*chapter, static_cast<int>(std::clamp(number, kMin, kMax)));
  return play;
}
