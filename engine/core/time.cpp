/*
 * Reads and sets the current app's TimeState, converting its integer microseconds to seconds on
 * the way out; there must be a current app.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/app.h"

namespace engine {

namespace {
TimeState& State() { return App::Current().time(); }
}  // namespace

// A float has 24 significant bits, so from 16384 s (about 4.5 hours) its steps are roughly 2 ms;
// timeAsDouble keeps the precision.
float Time::time() { return static_cast<float>(UsToSeconds(State().gameUs)); }
double Time::timeAsDouble() { return UsToSeconds(State().gameUs); }
float Time::deltaTime() { return static_cast<float>(UsToSeconds(State().deltaUs)); }
float Time::unscaledTime() { return static_cast<float>(UsToSeconds(State().realUs)); }
float Time::unscaledDeltaTime() { return static_cast<float>(UsToSeconds(State().unscaledDeltaUs)); }
int64_t Time::timeUs() { return State().gameUs; }
int64_t Time::unscaledTimeUs() { return State().realUs; }
int64_t Time::deltaUs() { return State().deltaUs; }
int64_t Time::unscaledDeltaUs() { return State().unscaledDeltaUs; }
int64_t Time::frameCount() { return State().frameCount; }
float Time::timeScale() { return State().timeScale; }
// With 0 as the first argument, a NaN scale also becomes 0.
void Time::SetTimeScale(float scale) { State().timeScale = std::max(0.0f, scale); }
int Time::targetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

}  // namespace engine
