// The mode table ("Data/ModeInfo"): each mode's ordered list of level names. A chapter covers
// a range of its mode's list; the prefix of a level's name selects the folder of its asset
// (the kinds of level are in levels/level_asset.h).
#pragma once

#include <string>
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
