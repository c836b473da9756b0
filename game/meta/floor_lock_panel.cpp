/*
 * Fills in the texts of a locked floor's panel. Awake finds the floor above it and writes the
 * unlock threshold into the guide; each OnEnable reads the count of played levels again, because
 * it may have grown while the panel was hidden.
 */
#include "game/meta/floor_lock_panel.h"

#include <string>

#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/meta/floor_controller.h"

void FloorLockPanel::BindLayout(engine::ui::LayoutBinder& b) {
  b.Bind(unlockGuides, "UnlockGuides");
  b.Bind(textProgress, "TextProgress");
  b.Bind(textGuide, "UnlockGuides/TextGuide");
}

void FloorLockPanel::Awake() {
  floorController = GetComponentInParent<FloorController>(true);
  if (textGuide && floorController)
    textGuide->SetParameter(
        "amount",
        std::to_string(GlobalInfo::FloorConfigs.GetLevelUnlock(floorController->floorId)));
}

// Needs the controller found in Awake; without game data the count shows 0.
void FloorLockPanel::OnEnable() {
  if (!textProgress || !floorController) return;
  GameData* data = GameData::I();
  textProgress->SetParameter("amount1", std::to_string(data ? data->CountLevelPlayed() : 0));
  textProgress->SetParameter(
      "amount2", std::to_string(GlobalInfo::FloorConfigs.GetLevelUnlock(floorController->floorId)));
}
