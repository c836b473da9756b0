// Immediate-mode labels over the interface, for on-screen readouts such as a frame-rate line:
// a label asked for during a frame is drawn at the end of that frame, above the UI, and then
// forgotten, so a caller that wants it shown asks again every frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// Over the UI (100), under the test ad.
constexpr int kOverlayLabelOrder = 150;

struct OverlayLabel {
  Rect pixels;  // screen pixels, origin top-left; the text starts at the top-left corner
  std::string text;
  int fontSize = 12;  // pixels
  Color color = Color::White();
};

class OverlayLabels {
 public:
  // Queues a label for this frame (DejaVu Sans); nothing is drawn without a render module.
  static void Label(Rect pixels, std::string text, int fontSize, Color color);
  // This frame's labels so far.
  static const std::vector<OverlayLabel>& Pending();
};

}  // namespace engine
