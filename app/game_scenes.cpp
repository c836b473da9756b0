#include "app/game_scenes.h"

#include "engine/core/scene.h"

namespace doodlewit {

// Placeholders until the start-up work builds the real scenes here: the start-up gate (0) goes
// straight on to the game scene (1), which is empty.
void RegisterGameScenes(engine::App& app) {
  app.scenes().Register(0, "Start", [](engine::Scene&) { engine::App::Current().scenes().LoadSceneAsync(1); });
  app.scenes().Register(1, "Game", [](engine::Scene&) {});
}

}  // namespace doodlewit
