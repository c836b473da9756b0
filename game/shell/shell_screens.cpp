#include "game/shell/shell_screens.h"

#include "engine/ui/ui_registry.h"
#include "framework/widgets/widget_registration.h"
#include "game/gameplay/gameplay_screens.h"
#include "game/shell/cheat_popup.h"
#include "game/shell/debug_log_console.h"
#include "game/shell/home/home_registration.h"
#include "game/shell/loading_menu.h"

void RegisterShellScreens() {
  using engine::ui::UiRegistry;
  UiRegistry::RegisterBehaviour<LoadingMenu>("LoadingMenu");
  UiRegistry::RegisterBehaviour<CheatPopup>("CheatPopup");
  UiRegistry::RegisterBehaviour<DebugLogConsole>("DebugLogConsole");
  RegisterHomeScreen();
}

void RegisterGameScreens() {
  ZelkFramework::RegisterFrameworkWidgets();
  RegisterGameplayScreens();
  RegisterShellScreens();
}
