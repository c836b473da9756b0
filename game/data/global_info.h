// Game-wide statics: screen identifiers, shared constants, the configuration assets, the
// chapter catalogue, and the hooks through which other screens reach the home screen while it
// is shown (the callers do nothing while a hook is empty).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/data/chapter_assets.h"
#include "game/data/chapter_config.h"
#include "game/data/floor_configs.h"
#include "game/data/floor_shop_item_theme.h"
#include "game/data/game_mode.h"
#include "game/data/hash_tag_config.h"
#include "game/data/mode_info.h"

struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr bool operator==(const Color32&) const = default;
};

// The k-th chapter (from 0) of a mode's asset, as the curated home rows name them.
struct CuratedChapter {
  GameMode mode;
  int index;
  bool unlockByAds;
};

// The home screen's new-games and recommended rows; every chapter in them counts for that row.
inline constexpr std::array<CuratedChapter, 7> kNewGameChapters = {{
    {GameMode::Xray, 0, false},
    {GameMode::EraseMaster, 0, false},
    {GameMode::Draw, 0, true},
    {GameMode::Word, 0, false},
    {GameMode::Erase, 0, false},
    {GameMode::Draw, 1, true},
    {GameMode::EraseMaster, 2, false},
}};
inline constexpr std::array<CuratedChapter, 6> kRecommendChapters = {{
    {GameMode::Word, 1, false},
    {GameMode::Xray, 1, false},
    {GameMode::EraseMaster, 1, true},
    {GameMode::Draw, 2, false},
    {GameMode::Erase, 1, false},
    {GameMode::Xray, 2, true},
}};

class GlobalInfo {
 public:
  GlobalInfo() = delete;

  // Screens, loaded from the folder UIDefaultPath.
  static constexpr const char* UIDefaultPath = "UI/";
  static constexpr const char* HomeMenu = "HomeMenuV2";
  static constexpr const char* GameMenu = "GameMenu";
  static constexpr const char* FloorMenu = "FloorMenu";
  static constexpr const char* LoadingMenu = "LoadingMenu";
  static constexpr const char* GameMenuMinigame = "GameMenuMinigame";
  static constexpr const char* CheatPopup = "CheatPopup";
  static constexpr const char* BlockUI = "BlockUI";
  static constexpr const char* UiTutorial = "UiTutorial";
  static constexpr const char* ContinueLastModePopup = "Popup/ContinueLastModePopupV2";
  static constexpr const char* SettingPopup = "Popup/SettingPopupV2";
  static constexpr const char* PausePopup = "Popup/PausePopupV2";
  static constexpr const char* DailyRewardPopup = "Popup/DailyRewardPopupV2";
  static constexpr const char* CoinRewardPopup = "Popup/CoinRewardPopup";
  static constexpr const char* FloorShopPopup = "Popup/FloorShopPopup";
  static constexpr const char* WinPopup = "Popup/WinPopup";
  static constexpr const char* LosePopup = "Popup/LosePopup";
  static constexpr const char* BoosterPopup = "Popup/BoosterPopup";
  static constexpr const char* X2CoinPopup = "Popup/X2CoinPopup";
  static constexpr const char* NoRewardAdsPopup = "Popup/NoRewardAdsPopup";
  static constexpr const char* ComingSoonPopup = "Popup/ComingSoonPopup";
  static constexpr const char* ComingSoonPopup2 = "Popup/ComingSoonPopupV2";
  static constexpr const char* NotEnoughCoinPopup = "Popup/NotEnoughCoinPopup";
  static constexpr const char* RewardCoinEffectPopup = "Popup/RewardCoinEffectPopup";
  static constexpr const char* RatePopup = "Popup/RatePopup";
  static constexpr const char* ModeInfoPopup = "Popup/ModeInfoPopup";
  static constexpr const char* ATTrackingAskPopup = "Popup/ATTrackingAskPopup";
  static constexpr const char* ATTrackingRemindPopup = "Popup/ATTrackingRemindPopup";
  static constexpr const char* FloorInfoPopup = "Popup/FloorInfoPopup";
  static constexpr const char* MinigameRockLosePopup = "Popup/MinigameRockLosePopup";
  static constexpr const char* MinigameRockPopup = "Popup/MinigameRockPopup";
  static constexpr const char* MinigameRockWinPopup = "Popup/MinigameRockWinPopup";
  static constexpr const char* RewardCloseMiniGamePopup = "Popup/RewardCloseMiniGamePopup";
  static constexpr const char* MissionPopup = "Popup/MissionPopup";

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

  // The chapter catalogue, built by PrepareChapterData. The lists point into the slots.
  static inline std::array<std::optional<ChapterConfig>, kGameModeCount> ChapterConfigBase;
  static inline std::vector<ChapterConfigItem*> AllChapterItems;
  static inline std::vector<ChapterConfigItem*> CustomChapterConfig_NewGame;
  static inline std::vector<ChapterConfigItem*> CustomChapterConfig_Recommend;
  static inline std::vector<ChapterConfigItem*> CustomChapterConfig_ModeNewAndRecommend;
  static inline ::HashTagConfig HashTagConfig;
  static inline bool isChapterDataLoaded = false;

  // Level totals of the home rows, set when the catalogue is built; the level flow reads them.
  static inline int32_t numberLevelModeNewgame = 0;
  static inline int32_t numberLevelModeRecommend = 0;
  static inline int32_t numberLevelModeStory = 0;

  // Hooks. Single slots are set (replacing any earlier one) by their installer; the others
  // are events that their installer connects while it is enabled.
  static inline std::function<void()> goToTabShop;
  static inline engine::Event<> goToTabMission;
  static inline std::function<void()> refreshMissionTab;
  static inline engine::Event<bool> hasMissionClaim;
  static inline engine::Event<> popMissionPopup;
  static inline engine::Event<bool> lockUIHomeMenu;
  static inline engine::Ref<engine::Transform> coinBarMainTranform;

  // Loads "Data/ModeInfo", "Data/FloorConfigs" and "Data/FloorShopItemTheme". A missing or
  // broken asset is logged and leaves that member empty.
  static void LoadConfig();
  // The mode-title term, "MN_" and the mode's name.
  static std::string GetGameModeTerm(GameMode mode);

  // Builds the catalogue from the assets once; later calls return at once.
  static void PrepareChapterData();
  // Builds the catalogue from assets already read, then aligns the player's progress.
  static void BuildChapterData(ChapterAssets assets, ::HashTagConfig tags);
  // Forgets the catalogue so it can be built again (tests, the content validator).
  static void ClearChapterData();

  // The first chapter of `mode` whose range holds `levelIndex`, or null.
  static ChapterConfigItem* GetChapterByModeAndLevel(GameMode mode, int levelIndex);
  // The first Story, new-games or recommended chapter whose first level is not won, or null.
  static ChapterConfigItem* GetNextChapterToPlay(const ChapterConfigItem* currentChapter);
  static int GetNumberLevelInMode(const std::vector<ChapterConfigItem*>& list);
  static int GetNumberLevelFinish(const std::vector<ChapterConfigItem*>& list);
  // The first chapter of a locked mode whose trial was not opened by an ad, else the last.
  static ChapterConfigItem* GetChapterTry(const std::vector<ChapterConfigItem*>& list);
  // The k-th chapter of a mode's asset, or null.
  static ChapterConfigItem* GetChapter(GameMode mode, int index);
};
