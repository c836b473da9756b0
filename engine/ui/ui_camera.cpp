/*
 * Supplies a default view, whose valid flag is false.
 */
#include "engine/ui/ui_camera.h"

namespace engine::ui {

CameraView MainCameraView() { return {}; }

}  // namespace engine::ui
