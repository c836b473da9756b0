/*
 * Fills the card from the saved minigame counter each time it is enabled, and turns a tap into a
 * push of the entry popup with the card's sprite as its first argument.
 */
#include "game/meta/minigame/minigame_rock_main_item.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_ext.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"

void MinigameRockMainItem::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(buttonItem, "Button");
  b.Bind(textProgress, "TextProgress");
  b.Bind(notifyObject, "Notify");
  b.Value("spriteItem", spriteItem);
}

void MinigameRockMainItem::Awake() {
  ZelkFramework::SoundExt::AddClickListener(
      buttonItem.get(), [this] { OnClick(); }, this);
}

void MinigameRockMainItem::OnEnable() { UpdateView(); }

void MinigameRockMainItem::UpdateView() {
  GameData* data = GameData::I();
  // Without game data the card looks as it does before a first win: 0/3 with the badge on.
  const int won = data ? data->IndexLevelMinigame() : 0;
  if (textProgress) textProgress->SetText(fmt::format("{}/3", won));
  if (notifyObject) notifyObject->SetActive(won <= 0);
}

void MinigameRockMainItem::OnClick() {
  ZelkFramework::CanvasManager::Push(GlobalInfo::MinigameRockPopup, {spriteItem});
}
