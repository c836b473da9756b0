// The game's scenes by index: 0 the start-up gate, 1 the game.
#pragma once

#include "engine/core/app.h"

namespace doodlewit {

void RegisterGameScenes(engine::App& app);

}  // namespace doodlewit
