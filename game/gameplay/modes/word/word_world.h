// The Word mode's part of the level world: the picture and the controller that holds it. The
// letters live on the in-level screen's panel, so the picture stands above it.
#pragma once

namespace engine {
class GameObject;
}

class BaseModeController;

BaseModeController* BuildWordWorld(engine::GameObject* inGame);
