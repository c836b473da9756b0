/*
 * Ties the names of the meta-game's screens to the classes that implement them, one UiRegistry
 * call per class. Parts placed inside a screen, such as bars, panels and list items, are
 * registered in the same way as whole popups and menus.
 */
#include "game/meta/meta_screens.h"

#include "engine/ui/ui_registry.h"
#include "game/meta/coin_bar.h"
#include "game/meta/coin_reward_popup.h"
#include "game/meta/daily_reward_item.h"
#include "game/meta/daily_reward_popup.h"
#include "game/meta/floor_controller.h"
#include "game/meta/floor_info_popup.h"
#include "game/meta/floor_lock_panel.h"
#include "game/meta/floor_menu.h"
#include "game/meta/floor_reward_popups.h"
#include "game/meta/floor_shop_item.h"
#include "game/meta/floor_shop_popup.h"
#include "game/meta/floor_top_bar.h"
#include "game/meta/minigame/game_menu_minigame.h"
#include "game/meta/minigame/minigame_rock_lose_popup.h"
#include "game/meta/minigame/minigame_rock_main_item.h"
#include "game/meta/minigame/minigame_rock_popup.h"
#include "game/meta/minigame/minigame_rock_win_popup.h"
#include "game/meta/minigame/result_item.h"
#include "game/meta/minigame/reward_close_minigame_popup.h"
#include "game/meta/mission_popup.h"
#include "game/meta/mission_popup_item.h"

// The compiler checks the class in each call but not the string: a misspelt name still builds.
// When a class is renamed, its string and whatever looks it up by that string have to be changed
// by hand.
void RegisterMetaScreens() {
  using engine::ui::UiRegistry;
  UiRegistry::RegisterBehaviour<CoinRewardPopup>("CoinRewardPopup");
  UiRegistry::RegisterBehaviour<CoinBar>("CoinBar");
  UiRegistry::RegisterBehaviour<DailyRewardPopup>("DailyRewardPopup");
  UiRegistry::RegisterBehaviour<DailyRewardItem>("DailyRewardItem");
  UiRegistry::RegisterBehaviour<FloorMenu>("FloorMenu");
  UiRegistry::RegisterBehaviour<FloorController>("FloorController");
  UiRegistry::RegisterBehaviour<FloorLockPanel>("FloorLockPanel");
  UiRegistry::RegisterBehaviour<FloorTopBar>("FloorTopBar");
  UiRegistry::RegisterBehaviour<FloorInfoPopup>("FloorInfoPopup");
  UiRegistry::RegisterBehaviour<MissionPopup>("MissionPopup");
  UiRegistry::RegisterBehaviour<MissionPopupItem>("MissionPopupItem");
  UiRegistry::RegisterBehaviour<FloorShopPopup>("FloorShopPopup");
  UiRegistry::RegisterBehaviour<FloorShopItem>("FloorShopItem");
  // No include above carries the name of this class or the next; their declarations come in
  // through a header named otherwise.
  UiRegistry::RegisterBehaviour<BoosterPopup>("BoosterPopup");
  UiRegistry::RegisterBehaviour<X2CoinPopup>("X2CoinPopup");
  UiRegistry::RegisterBehaviour<GameMenuMinigame>("GameMenuMinigame");
  UiRegistry::RegisterBehaviour<ResultItem>("ResultItem");
  UiRegistry::RegisterBehaviour<MinigameRockPopup>("MinigameRockPopup");
  UiRegistry::RegisterBehaviour<MinigameRockWinPopup>("MinigameRockWinPopup");
  UiRegistry::RegisterBehaviour<MinigameRockLosePopup>("MinigameRockLosePopup");
  // Spelled with a capital G, unlike the minigame names around it, to equal the class name.
  UiRegistry::RegisterBehaviour<RewardCloseMiniGamePopup>("RewardCloseMiniGamePopup");
  UiRegistry::RegisterBehaviour<MinigameRockMainItem>("MinigameRockMainItem");
}
