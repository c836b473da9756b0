/*
 * Ties the behaviour names used in layout files to the C++ classes that implement them. Each
 * string equals its class name here, but the layouts depend on the string alone: renaming a class
 * is harmless to them, while changing a string means changing the layouts that use it.
 */
#include "game/gameplay/gameplay_screens.h"

#include "engine/ui/ui_registry.h"
#include "game/gameplay/free_hint_update.h"
#include "game/gameplay/game_menu.h"
#include "game/gameplay/modes/word/result_word_item.h"
#include "game/gameplay/modes/word/select_word_item.h"
#include "game/gameplay/modes/word/word_mode_ui_helper.h"
#include "game/gameplay/placeholder_popups.h"
#include "game/gameplay/ui_tutorial.h"

void RegisterGameplayScreens() {
  using engine::ui::UiRegistry;
  UiRegistry::RegisterBehaviour<GameMenu>("GameMenu");
  UiRegistry::RegisterBehaviour<FreeHintUpdate>("FreeHintUpdate");
  UiRegistry::RegisterBehaviour<UiTutorial>("UiTutorial");
  UiRegistry::RegisterBehaviour<WordModeUIHelper>("WordModeUIHelper");
  UiRegistry::RegisterBehaviour<SelectWordItem>("SelectWordItem");
  UiRegistry::RegisterBehaviour<ResultWordItem>("ResultWordItem");
  UiRegistry::RegisterBehaviour<PlaceholderPopup>("PlaceholderPopup");
}
