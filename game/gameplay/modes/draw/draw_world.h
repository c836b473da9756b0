// The Draw mode's part of the level world: the picture, the hint line, the region, the pen
// hand, the ink with its painter, the second camera that draws the ink into the drawing canvas,
// the pen sound, the touch input and the controller that holds them.
#pragma once

namespace engine {
class GameObject;
}

class BaseModeController;

BaseModeController* BuildDrawWorld(engine::GameObject* inGame);
