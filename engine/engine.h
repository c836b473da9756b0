// Putting the engine together: the options a run is started with (everything the command line
// sets), the app with its modules in frame order, and the run loop.
//
//   engine::EngineOptions options;              // filled from the command line
//   std::string error;
//   auto engine = engine::Engine::Create(options, &error);
//   if (!engine) { /* print error, exit non-zero */ }
//   engine->app().scenes().Register(0, "Start", ...);
//   engine->app().scenes().LoadScene(0);
//   return engine->Run();
#pragma once

#include <spdlog/common.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/app.h"
#include "engine/platform/data_folder_lock.h"
#include "engine/platform/platform.h"

namespace engine {

// Insets of the screen's safe area from the window's edges, in pixels (a phone's notch and
// home bar, for testers and screenshots).
struct SafeAreaInsets {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct EngineOptions {
  // No window: dummy video and audio, a fixed step, as fast as it can (deterministic).
  bool headless = false;
  std::filesystem::path dataDir;    // empty: the XDG rule
  std::filesystem::path assetsDir;  // empty: the source tree's assets/
  // Stop after this much game time, or after this many frames (at most one of them).
  std::optional<double> seconds;
  std::optional<int64_t> frames;
  // Where to save the last frame as PNG; empty: none.
  std::filesystem::path screenshot;
  // Window size in pixels; 0 x 0: 1080 x 1920 headless, 540 x 960 in a window.
  int width = 0;
  int height = 0;
  // Seed of the random source; none: 0 headless (repeatable), from the clock in a window.
  std::optional<uint64_t> seed;
  std::filesystem::path inputScript;       // empty: none
  std::optional<SafeAreaInsets> safeArea;  // none: the whole window
  double clockOffsetSeconds = 0;
  std::string language;  // empty: from the locale
  std::string region;    // empty: from the locale
  NetworkReachability network = NetworkReachability::ReachableViaLocalAreaNetwork;
  spdlog::level::level_enum logLevel = spdlog::level::info;
  // The outside services' settings given on the command line, by setting name.
  std::map<std::string, std::string> serviceSettings;
  // Headless step (1/60 s).
  int64_t fixedStepUs = 16667;
  // The game's tester tools (the game reads it; the engine does nothing with it).
  bool tester = false;
  // Tests turn these off or keep them, as they need.
  bool logToFile = true;
  bool logToConsole = true;
};

struct WindowSize {
  int width = 0;
  int height = 0;
};
WindowSize EffectiveSize(const EngineOptions& options);

class QuitSignals;

class Engine {
 public:
  // Applies the process-wide settings (data folder, log, clock offset, locale, reachability),
  // reads the input script and builds the app with its modules. nullptr with a one-line reason
  // in `error` when something the options name is unusable; nothing has started then.
  static std::unique_ptr<Engine> Create(const EngineOptions& options, std::string* error = nullptr);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  App& app() { return *app_; }
  const EngineOptions& options() const { return options_; }
  uint64_t seed() const { return seed_; }

  // Frames until a stop condition (--seconds, --frames), a quit request, SIGTERM or SIGINT
  // (also one that came before Run);
  // then the screenshot and the quit path (pause, then quit). The process exit code.
  int Run();

  // Set by the presentation module: saves the last rendered frame as PNG.
  std::function<bool(const std::filesystem::path&)> saveScreenshot;

 private:
  Engine(const EngineOptions& options, uint64_t seed);
  bool ShouldStop() const;
  void RunHeadlessFrames();
  void RunWindowedFrames();
  void Finish();

  EngineOptions options_;
  uint64_t seed_ = 0;
  std::unique_ptr<DataFolderLock> folderLock_;
  std::unique_ptr<App> app_;
  // SIGTERM and SIGINT ask the app to quit from the moment it exists, so a signal while the
  // game is still starting also ends the run through the quit path.
  std::unique_ptr<QuitSignals> signals_;
  bool finished_ = false;
};

}  // namespace engine
