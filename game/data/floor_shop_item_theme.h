// Looks of the floor shop's rows ("Data/FloorShopItemTheme"), chosen by index: 0 a coin row
// the player can afford, 1 an ad row, 2 a coin row the player cannot afford.
#pragma once

#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

struct FloorShopItemThemeItem {
  engine::Color titleColor;
  engine::Color buttonColor;
  bool showOutLine = false;
  bool coinGroup = false;
  bool adsGroup = false;
  bool coinNotEnough = false;
};
ENGINE_RECORD(FloorShopItemThemeItem, titleColor, buttonColor, showOutLine, coinGroup, adsGroup,
              coinNotEnough)

struct FloorShopItemTheme {
  std::vector<FloorShopItemThemeItem> themes;
};
ENGINE_RECORD(FloorShopItemTheme, themes)
