// The stand-ins as a whole, for the app and the test harness.
#pragma once

#include <cstdint>

namespace engine {
class App;
}

namespace engine::sdk {

// The game's runtime: one worker thread for the stand-ins' work, ticked by `app`'s frames; a
// headless run keeps it in lockstep with the fixed step, so the run repeats exactly.
void StartStandIns(App& app, bool headless);
// Every stand-in back to its first state: settings at their defaults, files closed, no poster
// (so results still under way are dropped).
void ResetStandIns();
// Counts the resets, so that state kept above the stand-ins (the services' statics) can tell
// that it belongs to an earlier run of them and start afresh.
uint64_t StandInsEpoch();

}  // namespace engine::sdk
