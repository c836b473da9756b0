#include "app/game_scenes.h"

#include "engine/core/scene.h"
#include "game/shell/game_scene.h"
#include "game/shell/shell_screens.h"

namespace doodlewit {

// The start-up gate (0) goes straight on to the game scene (1) until the region check exists.
void RegisterGameScenes(engine::App& app) {
  RegisterGameScreens();
  app.scenes().Register(0, "Start",
                        [](engine::Scene&) { engine::App::Current().scenes().LoadSceneAsync(1); });
  app.scenes().Register(1, "Game", BuildGameScene);
}

}  // namespace doodlewit
