// The screens by identifier: each is loaded by the screen stack from the folder UIDefaultPath
// ("UI/" + identifier + ".json"). Full-screen menus by name, popups as "Popup/" + name.
#pragma once

// Holds the screen identifiers as compile-time strings, so that code names a screen by constant
// and the asset name stands in one place. The constant and its string may differ: HomeMenu is
// "HomeMenuV2", which with the folder and extension gives "UI/HomeMenuV2.json". Changing a string
// therefore needs a layout file of the new name, while renaming a constant touches only code.
class ScreenIdentifiers {
 public:
  // The class is a namespace for constants and cannot be constructed.
  ScreenIdentifiers() = delete;

  // Screens, loaded from the folder UIDefaultPath.
  static constexpr const char* UIDefaultPath = "UI/";
  static constexpr const char* HomeMenu = "HomeMenuV2";
  static constexpr const char* GameMenu = "GameMenu";
  static constexpr const char* FloorMenu = "FloorMenu";
  static constexpr const char* LoadingMenu = "LoadingMenu";
  static constexpr const char* GameMenuMinigame = "GameMenuMinigame";
  // Has no "Popup/" prefix despite its name, so it resolves to "UI/CheatPopup.json", beside the
  // menus.
  static constexpr const char* CheatPopup = "CheatPopup";
  static constexpr const char* BlockUI = "BlockUI";
  static constexpr const char* UiTutorial = "UiTutorial";
  // The string ends in V2 while the constant does not; the same holds for the setting, pause and
  // daily reward popups.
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
  // A separate screen from ComingSoonPopup: the constant ends in 2, its layout name in V2.
  static constexpr const char* ComingSoonPopup2 = "Popup/ComingSoonPopupV2";
  static constexpr const char* NotEnoughCoinPopup = "Popup/NotEnoughCoinPopup";
  static constexpr const char* RewardCoinEffectPopup = "Popup/RewardCoinEffectPopup";
  static constexpr const char* RatePopup = "Popup/RatePopup";
  static constexpr const char* ModeInfoPopup = "Popup/ModeInfoPopup";
  static constexpr const char* ATTrackingAskPopup = "Popup/ATTrackingAskPopup";
  static constexpr const char* ATTrackingRemindPopup = "Popup/ATTrackingRemindPopup";
  static constexpr const char* CrossPromotePopup = "Popup/CrossPromotePopup";
  static constexpr const char* FloorInfoPopup = "Popup/FloorInfoPopup";
  static constexpr const char* MinigameRockLosePopup = "Popup/MinigameRockLosePopup";
  static constexpr const char* MinigameRockPopup = "Popup/MinigameRockPopup";
  static constexpr const char* MinigameRockWinPopup = "Popup/MinigameRockWinPopup";
  static constexpr const char* RewardCloseMiniGamePopup = "Popup/RewardCloseMiniGamePopup";
  static constexpr const char* MissionPopup = "Popup/MissionPopup";
};
