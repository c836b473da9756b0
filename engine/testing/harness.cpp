#include "engine/testing/harness.h"

#include <sys/wait.h>

#include <cstdio>

#include <spdlog/spdlog.h>
#include <stdlib.h>

#include <algorithm>
#include <stdexcept>

#include "engine/platform/key_value_store.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/sdk/stand_ins.h"

namespace engine::testing {

namespace fs = std::filesystem;

// ---- TempDir -----------------------------------------------------------------------------

TempDir::TempDir(std::string_view prefix) {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = "/tmp";
  std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
  // mkdtemp replaces the X characters in place with a unique ending, so the string must be
  // writable and holds the real path afterwards.
  if (!mkdtemp(pattern.data()))
    throw std::runtime_error("cannot create a temporary folder in " + base.string());
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(path_, ec);
}

// ---- LogCapture --------------------------------------------------------------------------

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<Entry> Snapshot() {
    // base_sink holds this mutex while it calls sink_it_, but these calls come from outside and
    // must lock it themselves.
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_;
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.clear();
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // The payload is a view valid only during the call, so the text is copied.
    entries_.push_back({msg.level, std::string(msg.payload.data(), msg.payload.size())});
  }
  void flush_() override {}

 private:
  std::vector<Entry> entries_;
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) { Log::AddSink(sink_); }
LogCapture::~LogCapture() { Log::RemoveSink(sink_); }

std::vector<LogCapture::Entry> LogCapture::entries() const { return sink_->Snapshot(); }

int LogCapture::Count(spdlog::level::level_enum level) const {
  // Counts on a copy, so messages logged meanwhile neither block nor change the result.
  auto all = entries();
  return static_cast<int>(
      std::count_if(all.begin(), all.end(), [&](const Entry& e) { return e.level == level; }));
}

int LogCapture::Count(spdlog::level::level_enum level, std::string_view text) const {
  auto all = entries();
  return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const Entry& e) {
    return e.level == level && e.text.find(text) != std::string::npos;
  }));
}

bool LogCapture::Contains(std::string_view text) const {
  auto all = entries();
  return std::any_of(all.begin(), all.end(),
                     [&](const Entry& e) { return e.text.find(text) != std::string::npos; });
}

void LogCapture::Clear() { sink_->Clear(); }

// ---- TestApp -----------------------------------------------------------------------------

TestApp::TestApp(TestAppOptions options)
    : urls_(std::make_shared<std::vector<std::string>>()),
      executor_(std::make_shared<sdk::ManualExecutor>()) {
  sdk::ResetStandIns();
  EngineOptions e;
  e.headless = true;
  e.dataDir = dataDir_.path();
  e.assetsDir = options.assetsDir;
  e.width = options.width;
  e.height = options.height;
  e.seed = options.seed;
  e.language = options.language;
  e.region = options.region;
  e.network = options.network;
  e.logLevel = options.logLevel;
  e.fixedStepUs = options.fixedStepUs;
  e.logToFile = false;
  std::string error;
  engine_ = Engine::Create(e, &error);
  if (!engine_) throw std::runtime_error("test app not created: " + error);
  Clock::SetFixedUtc(options.utcNow);
  sdk::AttachExecutor(engine_->app(), executor_);
  // The opener holds its own reference to the list, so it stays valid however long the opener is
  // kept.
  auto urls = urls_;
  Platform::SetUrlOpener([urls](const std::string& url) {
    urls->push_back(url);
    return true;
  });
  log_.Clear();  // the start-up lines are not the test's
}

TestApp::~TestApp() {
  // The engine goes first, while its data folder, log capture and executor still exist; the
  // process-wide settings are restored after it.
  engine_.reset();
  sdk::ResetStandIns();
  Platform::SetUrlOpener(nullptr);
  Clock::SetFixedUtc(std::nullopt);
  Clock::SetOffsetSeconds(0);
  KeyValueStore::ResetDefault();
}

void TestApp::Tap(Vec2 windowPos, int finger) {
  TouchDown(windowPos, finger);
  // Without this frame the press and the release would arrive together.
  Step();
  TouchUp(windowPos, finger);
  Step();
}

void TestApp::Drag(Vec2 from, Vec2 to, int steps, int finger) {
  TouchDown(from, finger);
  Step();
  // At least one move is made, so the finger reaches `to` even for 0 steps. With 4 steps the moves
  // land at 0.25, 0.5, 0.75 and 1 of the way, and the drag takes 6 frames.
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i) {
    TouchMove(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), finger);
    Step();
  }
  TouchUp(to, finger);
  Step();
}

void TestApp::PressKey(Key key) {
  Input::InjectKey(key, true);
  Step();
  Input::InjectKey(key, false);
  Step();
}

CommandResult RunCommand(const std::string& commandLine) {
  CommandResult r;
  // Only standard output is piped; error output needs 2>&1 in the command line. The shell itself
  // starts even for an unknown command, which therefore gives its code 127, not -1.
  FILE* pipe = popen(commandLine.c_str(), "r");
  if (!pipe) return r;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.output.append(buf, n);
  int status = pclose(pipe);
  // A command ended by a signal has no exit code, so -1 stays, along with the output read so far.
  if (status != -1 && WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
  return r;
}

}  // namespace engine::testing
