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
#include "game/meta/floor_top_bar.h"
#include "game/meta/mission_popup.h"
#include "game/meta/mission_popup_item.h"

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
}
