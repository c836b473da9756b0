// The size of the screen (the window's drawable area, or the headless frame) in pixels. The
// render module keeps it current; without one it is the default portrait 540 x 960.
#pragma once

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
  static void SetSafeArea(Rect area);  // tests; reset by SetSize
};

}  // namespace engine
