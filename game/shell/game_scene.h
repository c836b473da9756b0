// The game scene (index 1): what it holds.
#pragma once

namespace engine {
class Scene;
}

// Builds the game scene: the main camera, the UI canvas with the screen stack, the sound
// service, the main-thread queue, the analytics hub and push messaging, the player's record and
// the other saved records' owners, the level world, the meta-game, and last the game manager,
// which starts the game after the first frame.
void BuildGameScene(engine::Scene& scene);
