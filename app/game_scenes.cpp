#include "app/game_scenes.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/sdk/service_settings.h"
#include "framework/zelk_player_filter.h"
#include "game/shell/game_scene.h"
#include "game/shell/shell_screens.h"

namespace doodlewit {

// Scene 0 holds only the start-up gate, which loads the game scene (1) when the device may play.
void RegisterGameScenes(engine::App& app) {
  RegisterGameScreens();
  app.scenes().Register(0, "Start", [](engine::Scene&) {
    auto* filter = engine::GameObject::Create("ZelkPlayerFilter")
                       ->AddComponent<ZelkFramework::ZelkPlayerFilter>();
    filter->IPSite = engine::sdk::ServiceSettings::Get(engine::sdk::kGeoIpUrl);
  });
  app.scenes().Register(1, "Game", BuildGameScene);
}

}  // namespace doodlewit
