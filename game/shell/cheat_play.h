// What the tester panel's play button asks for: the chapter its drop-down names and the level
// its text gives, read without exceptions and kept within the chapter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ChapterConfigItem;

struct CheatPlay {
  ChapterConfigItem* chapter = nullptr;  // null: nothing is played
  int level = 0;
  std::string problem;  // why nothing is played; "" for an empty level text (nothing to say)
};

// The first of `chapters` named `chapterName`; the level text as a whole number, clamped to the
// chapter's levels.
CheatPlay ResolveCheatPlay(const std::vector<ChapterConfigItem*>& chapters,
                           std::string_view chapterName, std::string_view levelText);
