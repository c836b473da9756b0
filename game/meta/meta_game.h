// The meta-game's part of the game scene: what follows the level road for the floors, the
// missions, the coin rewards and the rate popup. The game scene builds it once; tests build it
// beside a level world.
#pragma once

namespace engine {
class GameObject;
}

// The object "MetaGame" under `parent` (nullptr: a scene root).
engine::GameObject* BuildMetaGame(engine::GameObject* parent);
