/*
 * Forwards actions posted through the engine's SDK layer to the game's dispatcher, and keeps a
 * poster that is already set.
 */
#include "services/stand_in_bridge.h"

#include <functional>
#include <utility>

#include "engine/sdk/main_thread.h"
#include "framework/main_thread_dispatcher.h"

void ConnectStandInsToMainThread() {
  // The result is dropped; the call is there so that the object exists before anything is posted.
  ZelkFramework::MainThreadDispatcher::I();
  if (engine::sdk::HasMainThreadPoster()) return;
  engine::sdk::SetMainThreadPoster([](std::function<void()> action) {
    ZelkFramework::MainThreadDispatcher::Post(std::move(action));
  });
}
