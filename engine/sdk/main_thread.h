// The way back from the stand-ins to the game: every result and every event a stand-in delivers
// (a dependency check, an id, a push token or message, conversion data) is posted here and runs
// on the game's main thread. The services install the game's main-thread queue at start.
//
// Removing the poster also voids what was posted through it and has not run yet, so a result
// that outlives its app (a test, a scene torn down) never reaches the next one.
#pragma once

#include <functional>

namespace engine::sdk {

using MainThreadPoster = std::function<void(std::function<void()>)>;

// Installs the poster; nullptr removes it (and voids what is still queued through it).
void SetMainThreadPoster(MainThreadPoster poster);
bool HasMainThreadPoster();
// Any thread. Without a poster the action is dropped (logged once).
void PostToMainThread(std::function<void()> action);

}  // namespace engine::sdk
