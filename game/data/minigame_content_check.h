// The content checks of the minigame: every outfit has its table entry, and every skin,
// animation and sprite the duel names exists.
#pragma once

#include "game/data/content_report.h"
#include "game/data/minigame_skin_config.h"

void CheckMinigameConfig(const MinigameRockSkinConfig& config, ContentReport& report);
// The drag hint's hand has its animations and both characters' states.
void CheckMinigameHand(ContentReport& report);
// Loads the table and checks it, and the hand.
void CheckMinigameContent(ContentReport& report);
