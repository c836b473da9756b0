// The rows of the authoring sheets that have no record in the game, the older level table, and
// the registration of every record a sheet fills.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "game/data/floor_configs.h"

// A row of a mode's level sheet: `Id` is the level's name.
struct SheetInfo {
  std::string levelName;
  std::string Id;
};
ENGINE_RECORD(SheetInfo, levelName, Id)

// A row of the floor sheet: one item or character of one floor.
struct FloorSheet {
  int32_t floorId = 0;
  int32_t itemId = 0;
  std::string itemName;
  std::vector<std::string> anims;
  std::string icon;  // a sprite
  int32_t price = 0;
  UnlockType unlockType = UnlockType::None;
  bool awayRun = false;
  std::string moveRang;  // "min,max"
  std::string name;
  bool isCharacter = false;
  int32_t inCome = 0;
  int32_t appearIndex = 0;
  bool isSeparate = false;
};
ENGINE_RECORD(FloorSheet, floorId, itemId, itemName, anims, icon, price, unlockType, awayRun,
              moveRang, name, isCharacter, inCome, appearIndex, isSeparate)

// The older level table; nothing in the game loads it.
struct LevelConfig2Item {
  int32_t Level = 0;
  std::string Id;
  std::string AnimName;
  float LineLeng = 0;
  float MinLeng = 0;
  float Scale = 0;
  std::string Description;
  int32_t Percent = 0;
  int32_t MinPercent = 0;
  int32_t MaxPercent = 0;
  std::string Id_2;
  std::string Mode;

  // Takes Level, Id, LineLeng, MinLeng and Scale from `data`.
  void Copy(const LevelConfig2Item& data);
};
ENGINE_RECORD(LevelConfig2Item, Level, Id, AnimName, LineLeng, MinLeng, Scale, Description, Percent,
              MinPercent, MaxPercent, Id_2, Mode)

struct LevelConfig2ItemDraw {
  int32_t Level = 0;
  std::string Id;
  std::string AnimName;
  float LineLeng = 0;
  float MinPercent = 0;
  float MaxPercent = 0;

  // Takes Level, Id, LineLeng, MinPercent and MaxPercent from `data`.
  void Copy(const LevelConfig2ItemDraw& data);
};
ENGINE_RECORD(LevelConfig2ItemDraw, Level, Id, AnimName, LineLeng, MinPercent, MaxPercent)

struct LevelConfig2 {
  bool IsEditing = false;
  std::string DocId;
  std::string SheetId;
  std::vector<LevelConfig2Item> dataArray;
};
ENGINE_RECORD(LevelConfig2, IsEditing, DocId, SheetId, dataArray)

// Registers the enumerations and records the sheets fill (idempotent).
void RegisterSheetRecords();
