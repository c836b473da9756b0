// Frame time of the running app, kept in integer microseconds so that fixed-step runs are
// exact. Game time is scaled by the time scale; real (unscaled) time is not.
#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
  int64_t gameUs = 0;
  int64_t realUs = 0;
  int64_t deltaUs = 0;
  int64_t unscaledDeltaUs = 0;
  int64_t frameCount = 0;
  float timeScale = 1.0f;
  int targetFrameRate = 60;
};

class Time {
 public:
  static float time();          // game seconds since start
  static float deltaTime();     // game seconds of this frame
  static float unscaledTime();  // real seconds since start
  static float unscaledDeltaTime();
  static float realtimeSinceStartup() { return unscaledTime(); }
  static double timeAsDouble();
  static int64_t timeUs();
  static int64_t unscaledTimeUs();
  static int64_t deltaUs();
  static int64_t unscaledDeltaUs();
  static int64_t frameCount();
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values are clamped to 0
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
};

constexpr int64_t SecondsToUs(double s) {
  return static_cast<int64_t>(s * 1e6 + (s >= 0 ? 0.5 : -0.5));
}
constexpr double UsToSeconds(int64_t us) { return static_cast<double>(us) / 1e6; }

}  // namespace engine
