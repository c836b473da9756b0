/*
 * Ties a button to the pick set in its layout and, on a tap, hands that pick to the minigame's
 * menu and shows the mark.
 */
#include "game/meta/minigame/result_item.h"

#include "engine/ui/button.h"
#include "framework/widgets/sound_ext.h"
#include "game/meta/minigame/game_menu_minigame.h"

void ResultItem::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(buttonItem, "");
  b.Bind(chooseObject, "Mark");
  b.Value("result", result);
  if (result != ResultCharMiniGame::Rock && result != ResultCharMiniGame::Paper &&
      result != ResultCharMiniGame::Siscors)
    b.Error("result must be a pick: 0 rock, 1 paper or 2 scissors");
}

void ResultItem::Awake() {
  ZelkFramework::SoundExt::AddClickListener(
      buttonItem.get(), [this] { OnClickButtonItem(); }, this);
}

void ResultItem::InitItem() { OnOffChooseItem(false); }

void ResultItem::OnOffChooseItem(bool on) {
  if (chooseObject) chooseObject->SetActive(on);
}

void ResultItem::OnClickButtonItem() {
  // The mark goes on after the menu has taken the pick, so clearing marks inside ClickItem would
  // not wipe this one.
  if (GameMenuMinigame* menu = GameMenuMinigame::I()) menu->ClickItem(result);
  OnOffChooseItem(true);
}
