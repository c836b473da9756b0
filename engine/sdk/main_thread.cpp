/*
 * Keeps one process-wide poster behind a mutex and wraps each posted action in a generation check,
 * so that removing the poster turns what is still queued into no-ops.
 */
#include "engine/sdk/main_thread.h"

#include <spdlog/spdlog.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <utility>

namespace engine::sdk {

namespace {
std::mutex gMutex;
MainThreadPoster gPoster;
std::atomic<uint64_t> gGeneration{1};
std::atomic<bool> gWarned{false};
}  // namespace

void SetMainThreadPoster(MainThreadPoster poster) {
  std::lock_guard lock(gMutex);
  // Putting a new poster over an old one leaves the generation alone, so actions queued through
  // the old one still run.
  if (!poster) ++gGeneration;
  gPoster = std::move(poster);
  gWarned = false;
}

bool HasMainThreadPoster() {
  std::lock_guard lock(gMutex);
  return static_cast<bool>(gPoster);
}

void PostToMainThread(std::function<void()> action) {
  MainThreadPoster poster;
  {
    std::lock_guard lock(gMutex);
    // Calling a copy outside the lock lets a poster that runs its action at once come back into
    // these functions without a deadlock.
    poster = gPoster;
  }
  if (!poster) {
    if (!gWarned.exchange(true))
      spdlog::warn("services: nothing carries results to the main thread; a result is dropped");
    return;
  }
  uint64_t generation = gGeneration.load();
  poster([generation, action = std::move(action)] {
    if (generation == gGeneration.load()) action();
  });
}

}  // namespace engine::sdk
