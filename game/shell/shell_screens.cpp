/*
 * Fills the UI registry with name-to-class pairs, so that a layout can ask for a behaviour by
 * string and get the C++ type behind it. RegisterGameScreens is the outer entry: it runs the
 * registration of the framework, the gameplay, the meta-game, the shell and the services in turn.
 * RegisterShellScreens is the shell's share of that and hands the home screen on to a function of
 * its own.
 */
#include "game/shell/shell_screens.h"

#include "engine/ui/ui_registry.h"
#include "framework/widgets/widget_registration.h"
#include "game/gameplay/gameplay_screens.h"
#include "game/meta/meta_screens.h"
#include "game/shell/cheat_popup.h"
#include "game/shell/debug_log_console.h"
#include "game/shell/home/home_registration.h"
#include "game/shell/loading_menu.h"
#include "game/shell/popups/coming_soon_popups.h"
#include "game/shell/popups/cross_promote_popup.h"
#include "game/shell/popups/gift_panel.h"
#include "game/shell/popups/mode_info_popup.h"
#include "game/shell/popups/pause_popup.h"
#include "game/shell/popups/rate_popup.h"
#include "game/shell/popups/reward_coin_effect_popup.h"
#include "game/shell/popups/setting_popup.h"
#include "game/shell/popups/small_popups.h"
#include "game/shell/popups/unopened_popups.h"
#include "game/shell/popups/win_popup.h"
#include "services/service_screens.h"

// The string is the key and the template argument is the class, and the compiler does not compare
// the two. Renaming a class leaves its key, and the layouts that use it, as they were, while a
// misspelt key still compiles.
void RegisterShellScreens() {
  using engine::ui::UiRegistry;
  UiRegistry::RegisterBehaviour<LoadingMenu>("LoadingMenu");
  UiRegistry::RegisterBehaviour<CheatPopup>("CheatPopup");
  UiRegistry::RegisterBehaviour<DebugLogConsole>("DebugLogConsole");
  // The popups.
  UiRegistry::RegisterBehaviour<PausePopup>("PausePopup");
  UiRegistry::RegisterBehaviour<NotEnoughCoinPopup>("NotEnoughCoinPopup");
  UiRegistry::RegisterBehaviour<NoRewardAdsPopup>("NoRewardAdsPopup");
  UiRegistry::RegisterBehaviour<LosePopup>("LosePopup");
  UiRegistry::RegisterBehaviour<RatePopup>("RatePopup");
  UiRegistry::RegisterBehaviour<SettingPopup>("SettingPopup");
  UiRegistry::RegisterBehaviour<RewardCoinEffectPopup>("RewardCoinEffectPopup");
  UiRegistry::RegisterBehaviour<WinPopup>("WinPopup");
  UiRegistry::RegisterBehaviour<GiftPanel>("GiftPanel");
  UiRegistry::RegisterBehaviour<GiftAnimationEvent>("GiftAnimationEvent");
  UiRegistry::RegisterBehaviour<ModeInfoPopup>("ModeInfoPopup");
  UiRegistry::RegisterBehaviour<ComingSoonPopupV2>("ComingSoonPopupV2");
  UiRegistry::RegisterBehaviour<ComingSoonPopup>("ComingSoonPopup");
  UiRegistry::RegisterBehaviour<ContinueLastModePopupV2>("ContinueLastModePopupV2");
  UiRegistry::RegisterBehaviour<NextModePopupV2>("NextModePopupV2");
  UiRegistry::RegisterBehaviour<CrossPromotePopup>("CrossPromotePopup");
  // Nothing in the game opens these.
  UiRegistry::RegisterBehaviour<TimesUpPopup>("TimesUpPopup");
  UiRegistry::RegisterBehaviour<PolicyPopup>("PolicyPopup");
  UiRegistry::RegisterBehaviour<ShopPopup>("ShopPopup");
  UiRegistry::RegisterBehaviour<StoryPopup>("StoryPopup");
  UiRegistry::RegisterBehaviour<SettingPanel>("SettingPanel");
  UiRegistry::RegisterBehaviour<GenderTab>("GenderTab");
  // Called from here so that registering the shell brings the home behaviours along without a
  // second call.
  RegisterHomeScreen();
}

// Includes RegisterShellScreens, so a caller of this function does not need that one as well.
void RegisterGameScreens() {
  ZelkFramework::RegisterFrameworkWidgets();
  RegisterGameplayScreens();
  RegisterMetaScreens();
  RegisterShellScreens();
  RegisterServiceScreens();
}
