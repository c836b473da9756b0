// The size of the screen (the window's drawable area, or the headless frame) in pixels. It is
// the input's screen size, so touches, the UI and the cameras always agree; the render module
// keeps it current.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  // The area not covered by notches or bars, in screen points (origin bottom-left). The whole
  // screen on desktop.
  static Rect safeArea();
  static void SetSize(int width, int height);
  static void SetSafeArea(std::optional<Rect> area);  // tests; none: the whole screen
};

}  // namespace engine
