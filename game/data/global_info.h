// Game-wide statics, one class that every part of the game reaches: the screen identifiers
// (screen_identifiers.h), the chapter catalogue (chapter_catalogue.h), the home-screen hooks
// (home_screen_hooks.h), and here the shared constants and the configuration assets.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "game/data/chapter_catalogue.h"
#include "game/data/floor_configs.h"
#include "game/data/floor_shop_item_theme.h"
#include "game/data/game_mode.h"
#include "game/data/home_screen_hooks.h"
#include "game/data/mode_info.h"
#include "game/data/screen_identifiers.h"

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr bool operator==(const Color32&) const = default;
};

class GlobalInfo : public ScreenIdentifiers, public ChapterCatalogue, public HomeScreenHooks {
 public:
  GlobalInfo() = delete;

  static constexpr int32_t DailyRewardMultiplier = 3;
  static constexpr int32_t amountCoinMinigame = 50;
  static constexpr int32_t amountHintMinigame = 1;
  static constexpr int32_t numberMission = 8;
  static constexpr int32_t indexTabShop = 3;
  static constexpr int32_t indexTabMission = 2;

  // Home tab buttons: [0] the other tabs, [1] the current tab.
  static constexpr std::array<Color32, 2> HomeMenuButtonColor = {
      {{149, 149, 149, 255}, {1, 121, 255, 255}}};

  // Configuration assets, loaded by LoadConfig.
  static inline ::ModeInfo ModeInfo;
  static inline ::FloorConfigs FloorConfigs;
  static inline ::FloorShopItemTheme FloorShopItemTheme;
  // The floor whose shop or information popup is open.
  static inline int32_t CurrentFloorIndex = 0;
  // The home screen's last floor-tutorial step (it points at a chapter card); set by the home
  // screen's registration, since the floor screens do not know the home screen.
  static inline std::function<void()> ShowTutorialPlay;

  // Loads "Data/ModeInfo", "Data/FloorConfigs" and "Data/FloorShopItemTheme". A missing or
  // broken asset is logged and leaves that member empty.
  static void LoadConfig();
  // The mode-title term, "MN_" and the mode's name.
  static std::string GetGameModeTerm(GameMode mode);
};
