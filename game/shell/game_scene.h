// The game scene (index 1): what it holds and how its screens are known to the layout loader.
#pragma once

namespace engine {
class Scene;
}

// Registers the screen classes of the shell under the names their layouts use. Screens not
// built yet are placeholders of the level flow's PlaceholderPopup.
void RegisterShellScreens();

// Builds the game scene: the main camera, the UI canvas with the screen stack, the sound
// service, the main-thread queue, the analytics hub and push messaging, the player's record and
// the other saved records' owners, the level world, and last the game manager, which starts the
// game after the first frame.
void BuildGameScene(engine::Scene& scene);
