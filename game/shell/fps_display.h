// The frame-rate readout of a tester's run: the smoothed frame time and frame rate, drawn in the
// top-left corner over everything.
#pragma once

#include <string>

#include "engine/core/object.h"

class FPSDisplay : public engine::Behaviour {
 public:
  // Seconds, smoothed over about ten frames; real time, so a changed time scale does not
  // change the reading.
  float deltaTime = 0;

  // "16.7 ms (60 fps)"; 0 fps until a frame has had a duration.
  static std::string Text(float deltaTime);

  void Update() override;
  void LateUpdate() override;
};
