// Fits the canvas and the camera to the screen's shape: between the rows of a table of screen
// aspect ratios it interpolates the canvas's width-or-height match and the camera's size
// (orthographic size, or field of view for a perspective camera). It fits when it is created,
// again when it starts, and again whenever the screen's aspect changes (a resized window).
// Outside the table's span nothing is set. A camera without a size is left alone (logged once).
//
// Layout properties: "IsInvert" (height over width instead of width over height) and
// "Resolutions": [{"Aspect": 1.7777778, "CamSize": 5, "PerspectiveSize": 60, "Scaler": 1}, ...]
// in ascending aspect.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/layout_binder.h"
#include "framework/ui/base_ui_comp.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class Canvas;
}

namespace ZelkFramework {

// One row of the fitting table.
struct ResolutionInfor {
  float Aspect = 0;
  float CamSize = 0;           // orthographic size
  float PerspectiveSize = 60;  // field of view, degrees
  float Scaler = 0;            // the canvas's match: 0 width .. 1 height
};

class CanvasFollowDevice : public BaseUIComp, public engine::ui::LayoutBound {
 public:
  float Aspect = 0;  // last measured aspect
  bool GizmosUpdate = false;
  bool IsInvert = false;
  float CurCamSize = 0;  // the camera's size when no row pair applied
  std::vector<ResolutionInfor> Resolutions = {
      {1.333984375f, 0, 60, 0}, {1.7777778f, 0, 60, 0}, {2.1662223f, 0, 60, 0}};
  engine::Ref<engine::ui::Canvas> _canvasScaler;  // the canvas on this object when not set
  engine::Ref<engine::Camera> _cam;               // the main camera when not set

  void FixCamSizeFollowScreen();
  // Sorts the table by ascending aspect.
  void OrderResolutions();

  void BindLayout(engine::ui::LayoutBinder& b) override;
  void Awake() override;
  void Start() override { FixCamSizeFollowScreen(); }
  void Update() override;

 private:
  engine::Camera* Cam();
  float measured_ = -1;  // the aspect the last fit was made for
  bool warnedNoSize_ = false;
};

}  // namespace ZelkFramework
