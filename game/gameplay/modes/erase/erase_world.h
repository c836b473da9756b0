// The Erase mode's part of the level world: the picture, the eraser hand with its middle
// (EraseCenter) under the finger, the circles' container and template on the circles' layer,
// the region, the hint line, the cover with its painter (under `transparent`) and the whole
// cover beneath it, the second camera with the drawing canvas, the rub sound, the touch input
// and the controller that holds them.
#pragma once

namespace engine {
class GameObject;
}

class BaseModeController;

BaseModeController* BuildEraseWorld(engine::GameObject* inGame);
