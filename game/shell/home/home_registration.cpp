/*
 * Ties the home screen's classes to layout names and installs the floor tutorial's hook in
 * GlobalInfo. The registry finds a class by its name, so this has to run before a layout that uses
 * these names is loaded. The hook stays in GlobalInfo after the call returns.
 */
#include "game/shell/home/home_registration.h"

#include <spdlog/spdlog.h>

#include "engine/ui/ui_registry.h"
#include "framework/ui/canvas_manager.h"
#include "game/data/global_info.h"
#include "game/shell/home/home_chapter_card.h"
#include "game/shell/home/home_menu_v2.h"
#include "game/shell/home/home_promo_card.h"
#include "game/shell/home/home_rows.h"
#include "game/shell/home/home_tab_base.h"
#include "game/shell/home/home_tab_game.h"

void RegisterHomeScreen() {
  using engine::ui::UiRegistry;
  UiRegistry::RegisterBehaviour<HomeMenuV2>("HomeMenuV2");
  UiRegistry::RegisterBehaviour<HomeMenuV2_TabBase>("HomeMenuV2_TabBase");
  UiRegistry::RegisterBehaviour<HomeMenuV2_TabGame>("HomeMenuV2_TabGame");
  UiRegistry::RegisterBehaviour<HomeMenuV2_GameTabInfo>("HomeMenuV2_GameTabInfo");
  UiRegistry::RegisterBehaviour<HomeMenuV2_GameTabSeeAll>("HomeMenuV2_GameTabSeeAll");
  UiRegistry::RegisterBehaviour<HomeMenuV2_GameChapterInfo>("HomeMenuV2_GameChapterInfo");
  UiRegistry::RegisterBehaviour<HomeMenuV2_minigameRockMode>("HomeMenuV2_minigameRockMode");
  UiRegistry::RegisterBehaviour<HomeMenuV2_promoMode>("HomeMenuV2_promoMode");
  // The floor tutorial's last step points at a chapter card on the home screen.
  GlobalInfo::ShowTutorialPlay = [] {
    // The menu is looked up at each call, so the hook keeps no pointer that could outlive the
    // screen. A missing menu, or one of another type, gives null and ends in the log line.
    auto* home = dynamic_cast<HomeMenuV2*>(
        ZelkFramework::CanvasManager::GetMenu(GlobalInfo::HomeMenu, false));
    if (home)
      home->ShowTutorialPlay();
    else
      spdlog::error("floor tutorial: no home screen for the last step");
  };
}
