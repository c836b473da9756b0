/*
 * Loads a Word level and reports what would spoil it as a puzzle. Parsing refuses only a record
 * that does not read or has an empty answer; length, letters and shuffling are left to the checks,
 * which add findings to the report and carry on. CheckWordLevel takes a loaded asset, confirms its
 * type, runs the record check and then asks for the task's term.
 */
#include "game/data/levels/word_level_config.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "game/data/content_report.h"
#include "game/data/levels/picture_level.h"
#include "game/data/levels/word_letters.h"

std::shared_ptr<LevelAsset> ParseWordLevel(const engine::json::Json& j) {
  auto asset = ParseLevelRecord<WordLevelConfig>(j);
  if (!asset) return nullptr;
  if (static_cast<const WordLevelConfig&>(*asset).correctWord.empty()) {
    spdlog::error("Word: the level's correctWord is empty; there is nothing to spell");
    return nullptr;
  }
  return asset;
}

void CheckWordLevelRecord(const WordLevelConfig& level, ContentReport& report) {
  const std::string& who = level.Who();
  CheckPictureFile(who, level.asset, {level.anim1, level.anim2}, report, "word");

  const std::vector<std::string> letters = SplitLetters(level.correctWord);
  // Counts code points, not bytes, so a three-letter Cyrillic word counts 3 though it takes six
  // bytes.
  const int count = static_cast<int>(letters.size());
  if (count < WordLevelConfig::kMinLetters || count > WordLevelConfig::kMaxLetters)
    report.Error("word-length", fmt::format("{}: correctWord \"{}\" has {} letters; {} to {}", who,
                                            level.correctWord, count, WordLevelConfig::kMinLetters,
                                            WordLevelConfig::kMaxLetters));
  // Only the first offender is reported. A broken sequence arrives as U+FFFD and so is caught here
  // too.
  auto notLetter = std::find_if(letters.begin(), letters.end(),
                                [](const std::string& l) { return !IsLetter(CodePointOf(l)); });
  if (notLetter != letters.end())
    report.Error("word-letters",
                 fmt::format("{}: correctWord \"{}\" holds \"{}\", which is not a letter", who,
                             level.correctWord, *notLetter));
  // AllLettersAlike is true for an empty word, which the length rule has already reported; the
  // count test avoids a second error. "Aaa" fails here, "Aab" passes.
  if (count > 0 && AllLettersAlike(level.correctWord))
    report.Error("word-shuffle",
                 fmt::format("{}: every letter of correctWord \"{}\" is the same, so no order of "
                             "the tiles hides the answer",
                             who, level.correctWord));
}

void CheckWordLevel(const LevelAsset& asset, ContentReport& report,
                    const LevelCheckContext& context) {
  const auto* level = dynamic_cast<const WordLevelConfig*>(&asset);
  if (!level) {
    report.Error("level-type", fmt::format("{} is not a Word level", asset.path));
    return;
  }
  CheckWordLevelRecord(*level, report);
  context.requireTerm(level->name, fmt::format("task of {}", level->path));
}
