// The X-ray mode's part of the level world: the picture's box with its two views (the outside
// look everywhere, the x-ray look only inside the scanners' windows) and the item container,
// the scanner, item, tray and hint line containers with their templates and the mode's own
// spawning pool, the tap box, the hint hand and the controller that holds them.
#pragma once

namespace engine {
class GameObject;
}

class BaseModeController;

BaseModeController* BuildXrayWorld(engine::GameObject* inGame);
