// The eraser hand's lag: the share of the remaining way to the finger it covers each frame.
// The Erase controller reads it; testers set it from their panel.
#pragma once

struct EraseSpeed {
  static inline float speed = 0.5f;
};
