// The test harness: a headless app as the game runs it (the engine's modules, a fixed step), with
// a fake wall clock, a seeded random source, a temporary data folder, injected input, a URL
// recorder, a log capture, and the outside services' stand-ins on a manual executor that the
// frames tick (their work falls due on the fixed-step clock, on the test's own thread).
//
//   engine::testing::TestApp t;                  // 1080 x 1920, 2025-01-15 10:00:00 UTC
//   auto* go = engine::GameObject::Create("x");
//   t.Tap({540, 960});                           // window pixels, origin top-left
//   t.StepSeconds(0.5);
//   EXPECT_EQ(t.log().Count(spdlog::level::warn), 1);
#pragma once

#include <spdlog/common.h>
#include <spdlog/sinks/base_sink.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/sdk/task_executor.h"

namespace engine::testing {

// A folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  explicit TempDir(std::string_view prefix = "doodlewit-test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Runs a shell command line to its end: its exit code (-1 when it did not start or did not
// exit by itself) and what it wrote to standard output.
struct CommandResult {
  int exitCode = -1;
  std::string output;
};
CommandResult RunCommand(const std::string& commandLine);

// Records every message logged while it exists.
class LogCapture {
 public:
  struct Entry {
    spdlog::level::level_enum level;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Entry> entries() const;
  int Count(spdlog::level::level_enum level) const;
  // Messages of `level` that contain `text`.
  int Count(spdlog::level::level_enum level, std::string_view text) const;
  bool Contains(std::string_view text) const;
  void Clear();

 private:
  class Sink;
  std::shared_ptr<Sink> sink_;
};

struct TestAppOptions {
  int64_t fixedStepUs = 16667;
  uint64_t seed = 12345;
  DateTime utcNow = DateTime::FromCivil(2025, 1, 15, 10, 0, 0, DateTimeKind::Utc);
  int width = 1080;
  int height = 1920;
  std::string language = "en";
  std::string region = "US";
  NetworkReachability network = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::filesystem::path assetsDir;  // empty: the source tree's assets/
  spdlog::level::level_enum logLevel = spdlog::level::info;
};

class TestApp {
 public:
  explicit TestApp(TestAppOptions options = {});
  ~TestApp();
  TestApp(const TestApp&) = delete;
  TestApp& operator=(const TestApp&) = delete;

  App& app() { return engine_->app(); }
  Engine& engine() { return *engine_; }
  const std::filesystem::path& dataDir() const { return dataDir_.path(); }
  LogCapture& log() { return log_; }
  // Addresses the game asked to open, in order (nothing is opened).
  const std::vector<std::string>& openedUrls() const { return *urls_; }
  // The stand-ins' executor; tests may also run or advance it by hand.
  sdk::ManualExecutor& executor() { return *executor_; }

  void Step() { app().Step(); }
  void StepFrames(int frames) { app().StepFrames(frames); }
  void StepSeconds(double seconds) { app().StepSeconds(seconds); }

  // Input at window points (pixels, origin top-left); applied at the next frame.
  void TouchDown(Vec2 windowPos, int finger = 0) { Input::InjectTouchDown(finger, windowPos); }
  void TouchMove(Vec2 windowPos, int finger = 0) { Input::InjectTouchMove(finger, windowPos); }
  void TouchUp(Vec2 windowPos, int finger = 0) { Input::InjectTouchUp(finger, windowPos); }
  // Down, a frame, up, a frame.
  void Tap(Vec2 windowPos, int finger = 0);
  // Down at `from`, `steps` moves (one per frame) along the line to `to`, up there.
  void Drag(Vec2 from, Vec2 to, int steps = 10, int finger = 0);
  // Down, a frame, up, a frame.
  void PressKey(Key key);

 private:
  TempDir dataDir_;
  LogCapture log_;
  std::shared_ptr<std::vector<std::string>> urls_;
  std::shared_ptr<sdk::ManualExecutor> executor_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace engine::testing
