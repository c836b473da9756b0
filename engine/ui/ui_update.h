// The once-a-frame update of every canvas, run before pointer events are routed and again
// before the UI is drawn: root rectangles placed on the screen, rect transforms brought in step,
// size fitters and layout groups applied.
#pragma once

namespace engine {
class GameObject;
}

namespace engine::ui {

void UpdateCanvases();
// Applies the size fitters and layout groups below `root` at once (for code that needs the
// positions of children it has just added).
void RebuildLayout(GameObject* root);

}  // namespace engine::ui
