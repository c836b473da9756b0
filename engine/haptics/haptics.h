// Haptic feedback. This machine has no vibration motor, so every request is recorded (and
// counted) for tests and the tester panel.
#pragma once

#include <vector>

namespace engine {

enum class HapticKind { LightImpact, MediumImpact, HeavyImpact };

class Haptics {
 public:
  static void LightImpact() { Play(HapticKind::LightImpact); }
  static void Play(HapticKind kind);
  static int Count(HapticKind kind);
  static int Total();
  static const std::vector<HapticKind>& Recorded();
  static void Reset();
};

}  // namespace engine
