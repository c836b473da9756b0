// The mode table ("Data/ModeInfo"): each mode's ordered list of level names. A chapter covers
// a range of its mode's list; the prefix of a level's name selects the folder of its asset.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "game/data/game_mode.h"

struct ModeLevelInfoItem {
  std::string levelName;
};
ENGINE_RECORD(ModeLevelInfoItem, levelName)

struct ModeInfoItem {
  std::string modeName;
  std::vector<ModeLevelInfoItem> levels;
  GameMode mode = GameMode::Erase;
  std::string sheetId;
  std::string gridId;

  // The resource path of level `levelIndex`; "" for an index outside the list or a name
  // without a known prefix, which loads nothing.
  std::string GetLevelPath(int levelIndex) const;
};
ENGINE_RECORD(ModeInfoItem, modeName, levels, mode, sheetId, gridId)

struct ModeInfo {
  std::vector<ModeInfoItem> modes;

  // The first item of `mode`, or null.
  const ModeInfoItem* GetMode(GameMode mode) const;
};
ENGINE_RECORD(ModeInfo, modes)

// The level kinds, in the order their name prefixes are tested: an EraseMaster level's name
// begins with "Erase" and so resolves to the Erase folder.
struct LevelKind {
  std::string_view prefix;
  std::string_view folder;
};
inline constexpr std::array<LevelKind, 4> kLevelKinds = {{
    {"Erase", "NewLevels/Erase/"},
    {"Draw", "NewLevels/Draw/"},
    {"Word", "NewLevels/Word/"},
    {"Xray", "NewLevels/Xray/"},
}};

// The kind a level name belongs to, or null when no prefix matches.
const LevelKind* LevelKindOf(std::string_view levelName);
// The resource path of a level by its name; "" when no prefix matches.
std::string LevelPathOf(std::string_view levelName);
