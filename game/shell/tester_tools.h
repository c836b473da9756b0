// A tester's run (--tester): F1 opens the tester panel and closes it again, the frame rate
// shows in the top-left corner, and the log's last lines are kept for the panel's console.
// Without it none of these exist.
#pragma once

#include "engine/core/object.h"

class TesterTools {
 public:
  static inline bool enabled = false;
  // Adds the hot key and the frame-rate readout to the scene being built, when enabled.
  static void AddToScene();
};

// F1: push "CheatPopup", or close it when it is open.
class TesterHotkey : public engine::Behaviour {
 public:
  void Update() override;
};
