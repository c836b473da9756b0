// What the UI needs to know of the main camera: where it looks and how much of the world it
// shows. Camera canvases fill this view.
#pragma once

#include "engine/core/math.h"

namespace engine::ui {

struct CameraView {
  bool valid = false;
  Vec2 center;
  float orthographicSize = 5;  // half the visible height in world units
  float z = 0;
};

// The main camera's view; not valid when there is no main camera.
CameraView MainCameraView();

}  // namespace engine::ui
