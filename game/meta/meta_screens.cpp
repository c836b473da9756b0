#include "game/meta/meta_screens.h"

#include "engine/ui/ui_registry.h"
#include "game/meta/daily_reward_item.h"
#include "game/meta/daily_reward_popup.h"

void RegisterMetaScreens() {
  using engine::ui::UiRegistry;
  UiRegistry::RegisterBehaviour<DailyRewardPopup>("DailyRewardPopup");
  UiRegistry::RegisterBehaviour<DailyRewardItem>("DailyRewardItem");
}
