// The house floors' configuration ("Data/FloorConfigs"): read-only authored content. A floor's
// list index is its id.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/json.h"

enum class UnlockType : int32_t { None = 0, Coin = 1, Ads = 2 };

struct FloorItemConfig {
  std::string name;
  bool isStatic = false;
  bool awayRun = false;
  bool isCharacter = false;
  std::string spriteIcon;  // sprite resource path
  std::string objectName;
  std::vector<std::string> anims;
  int32_t id = 0;
  int32_t appearIndex = 0;
  int32_t price = 0;
  UnlockType unlockType = UnlockType::None;
  std::vector<float> moveRang;
  int32_t inCome = 0;
  bool isSeparate = false;
};
ENGINE_RECORD(FloorItemConfig, name, isStatic, awayRun, isCharacter, spriteIcon, objectName, anims,
              id, appearIndex, price, unlockType, moveRang, inCome, isSeparate)

struct FloorConfig {
  int32_t id = 0;
  int32_t maxCoins = 0;
  std::string icon;  // sprite resource path
  int32_t levelUnlock = 0;
  int32_t modeUnlockIndex = 0;
  std::vector<FloorItemConfig> items;
  std::vector<FloorItemConfig> characters;
};
ENGINE_RECORD(FloorConfig, id, maxCoins, icon, levelUnlock, modeUnlockIndex, items, characters)

struct FloorConfigs {
  std::vector<FloorConfig> floors;

  // The count of levels played at which the floor unlocks; 0 for a floor not configured.
  int32_t GetLevelUnlock(int floorId) const {
    if (floorId < 0 || static_cast<size_t>(floorId) >= floors.size()) return 0;
    return floors[static_cast<size_t>(floorId)].levelUnlock;
  }
};
ENGINE_RECORD(FloorConfigs, floors)
