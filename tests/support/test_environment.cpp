// Every test executable runs without a display or sound device, and the sanitizers skip leak
// reports (SDL and fontconfig keep caches for the whole process).
#include <cstdlib>

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {
struct TestEnvironment {
  TestEnvironment() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
} gTestEnvironment;
}  // namespace
