// The asset of a Word level: the picture and the answer the player spells from shuffled letter
// tiles (one tile and one slot per character of `correctWord`); and the content validator's
// rules for it. `skeletonPosition` and `description` come from the authoring tool and are not
// read by the game (the task line is the term named like the asset).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "game/data/levels/level_asset.h"

struct ContentReport;

struct WordLevelConfig : LevelAsset {
  static constexpr const char* kType = "WordLevelConfig";
  // The answer's length the content allows: a word a player knows at a glance, and the tiles
  // still fit two rows across the narrowest phone.
  static constexpr int kMinLetters = 3;
  static constexpr int kMaxLetters = 7;

  engine::Vec3 skeletonPosition;
  std::string asset;  // resource path of the picture's skeleton data
  std::string anim1;  // idle, looped
  std::string anim2;  // after the win, looped
  int32_t id = 0;
  std::string correctWord;
  std::string description;

  // How content reports name the level: its path, else its name.
  const std::string& Who() const { return path.empty() ? name : path; }
};
ENGINE_RECORD(WordLevelConfig, type, skeletonPosition, asset, anim1, anim2, id, correctWord,
              description)

// Reads a Word level's record; null (logged) when it does not read or its answer is empty,
// which could never be shuffled nor checked.
std::shared_ptr<LevelAsset> ParseWordLevel(const engine::json::Json& j);

// The content rules: the picture loads with both animations, the answer has 3 to 7 letters and
// letters only, and at least two of them differ ignoring case, so some order hides it.
void CheckWordLevelRecord(const WordLevelConfig& level, ContentReport& report);
// The same on a loaded asset, and the task line's term (named like the asset).
void CheckWordLevel(const LevelAsset& asset, ContentReport& report,
                    const LevelCheckContext& context);
