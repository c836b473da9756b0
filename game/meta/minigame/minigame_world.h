// The minigame's world: the duel's skeleton and both characters' clothing layers with their
// pieces ("Boy_Shirt", "Girl_Trousers", "Girl_Underwear", ...), under the level flow's in-game
// root, hidden until the entry popup's play shows it. The game scene builds it with the level
// world; tests build it beside one.
#pragma once

class LevelManager;
class MinigameRockController;

// Builds the world under `levels`' in-game root (a scene root when it has none) and hands it the
// shipped outfits table.
MinigameRockController* BuildMinigameWorld(LevelManager* levels);
