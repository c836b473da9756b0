// The floor tutorial: the first time floor 0 opens, the player is led to the first
// character's buy-more sign, to buy it in the shop (the game gives its price), to close the
// shop, to claim the floor's coins, to leave the floor screen and to start a level. Each step
// is a value of the saved `floorTutorialStep`, acted on by the handler that reaches it.
#pragma once

#include <functional>

#include "game/data/game_data_save.h"

class FloorController;
class FloorShopItem;
class FloorShopPopup;

namespace floor_tutorial {

// After a restart the overlay is gone: the step a saved one becomes. Steps that wait for the
// player's next tap on a frame are reset; the sign's step waits for floor 0's first character,
// the shop's for something left to buy on floor 0.
FloorTutorialStep StepAfterRestart(FloorTutorialStep saved, bool firstCharacterOwned,
                                   bool somethingLeftToBuy);
// Applies it to the loaded save (logged when a step is reset).
void ResetAfterLoad();

// Floor 0 has just opened with its first character not owned: frames that character's sign.
void Start(FloorController& floor);
// The shop's focus scroll has ended on `row`.
void OnShopFocused(FloorShopPopup& shop, FloorShopItem& row);
// The floor list has slid back after the shop closed.
void OnShopClosed();

}  // namespace floor_tutorial
