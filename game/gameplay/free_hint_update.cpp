/*
 * Switches the badge between its free and paid objects from the count in GameData, read afresh at
 * each UpdateUI, so whoever changes the count must call it again while the badge stays enabled.
 */
#include "game/gameplay/free_hint_update.h"

#include <string>

#include "engine/locale/localization.h"
#include "engine/ui/text.h"
#include "game/data/game_data.h"

void FreeHintUpdate::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(freeRemain, "Free/Count");
  b.Bind(freeObject, "Free");
  b.Bind(paidObject, "Paid");
}

void FreeHintUpdate::UpdateUI() {
  GameData* data = GameData::I();
  // Without GameData the count is 0, which shows the price.
  int n = data ? data->FreeHint() : 0;
  if (n <= 0) {
    if (freeObject) freeObject->SetActive(false);
    if (paidObject) paidObject->SetActive(true);
    return;
  }
  if (freeRemain)
    freeRemain->SetText(engine::Localization::Get("FreeHintCount", {{"COUNT", std::to_string(n)}}));
  if (freeObject) freeObject->SetActive(true);
  if (paidObject) paidObject->SetActive(false);
}
