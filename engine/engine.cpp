#include "engine/engine.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/audio/audio_module.h"
#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_module.h"
#include "engine/input/input_script.h"
#include "engine/motion/tween.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/log.h"
#include "engine/platform/notice.h"
#include "engine/render/render_module.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_pass.h"
#include "engine/ui/widget_path.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr WindowSize kHeadlessSize{1080, 1920};
constexpr WindowSize kWindowSize{540, 960};

// The app that SIGTERM and SIGINT ask to quit, and whether one came before there was an app.
std::atomic<App*> gSignalTarget{nullptr};
std::atomic<bool> gQuitSignalled{false};

extern "C" void OnQuitSignal(int) {
  gQuitSignalled.store(true);
  if (App* app = gSignalTarget.load()) app->RequestQuitFromSignal();
}

// Keeps the screen's safe area at fixed insets from the window's edges, whatever its size.
class SafeAreaModule : public AppModule {
 public:
  explicit SafeAreaModule(SafeAreaInsets insets) : insets_(insets) {}
  void PollInput() override {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float left = static_cast<float>(insets_.left), bottom = static_cast<float>(insets_.bottom);
    Screen::SetSafeArea(Rect{left, bottom, std::max(0.0f, w - left - insets_.right),
                             std::max(0.0f, h - bottom - insets_.top)});
  }
  void Shutdown() override { Screen::SetSafeArea(std::nullopt); }

 private:
  SafeAreaInsets insets_;
};

uint64_t SeedFor(const EngineOptions& options) {
  if (options.seed) return *options.seed;
  if (options.headless) return 0;
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// The engine's modules, in the order they take their turn each frame (see App). Each part of
// the engine adds its module here; keep input first and the rest in frame order.
void AddEngineModules(Engine& engine, std::optional<InputScript> script) {
  App& app = engine.app();
  const EngineOptions& options = engine.options();
  // The window's events feed the input, so they are pumped before it.
  AddWindowEventPump(app);
  // Input: script events due this frame, then every injected event applied.
  InputModule* input = app.AddModule(std::make_unique<InputModule>(std::move(script)));
  if (options.safeArea) app.AddModule(std::make_unique<SafeAreaModule>(*options.safeArea));

  // Presentation (window, renderer, UI): its module, and engine.saveScreenshot.
  RenderOptions render;
  render.headless = options.headless;
  render.width = EffectiveSize(options).width;
  render.height = EffectiveSize(options).height;
  RenderModule* renderModule = AddRenderModules(app, render);
  engine.saveScreenshot = [renderModule](const fs::path& file) {
    return renderModule->SaveScreenshot(file);
  };
  // The UI's event system reads the input, and its pass draws over the cameras.
  ui::InstallUi(app);
  // Taps by path in the script go to widgets as they are on screen when the tap is due.
  input->SetWidgetLocator([](std::string_view path) -> std::optional<Vec2> {
    std::optional<Vec2> at = ui::ShownWidgetScreenPoint(path);
    if (!at) return std::nullopt;
    return Vec2{at->x, static_cast<float>(Input::screenHeight()) - at->y};
  });

  // Motion (tweens, animators, skeletons): its module.
  AddMotionModules(app);

  // Audio (mixer or the null backend when headless): its module.
  AudioOptions audio;
  audio.silent = options.headless;
  app.AddModule(std::make_unique<AudioModule>(audio));
}

}  // namespace

// Installed while the engine is being made, before its app exists: a signal that comes while
// the game is still starting is kept and asks the app to quit as soon as there is one.
class QuitSignals {
 public:
  QuitSignals() {
    gQuitSignalled.store(false);
    struct sigaction sa {};
    sa.sa_handler = OnQuitSignal;
    sigemptyset(&sa.sa_mask);
    // A second signal while the quit path runs ends the process the usual way.
    sa.sa_flags = SA_RESETHAND;
    sigaction(SIGTERM, &sa, &oldTerm_);
    sigaction(SIGINT, &sa, &oldInt_);
  }
  ~QuitSignals() {
    sigaction(SIGTERM, &oldTerm_, nullptr);
    sigaction(SIGINT, &oldInt_, nullptr);
    gSignalTarget.store(nullptr);
  }
  void Attach(App* app) {
    gSignalTarget.store(app);
    if (gQuitSignalled.load()) app->RequestQuitFromSignal();
  }
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

 private:
  struct sigaction oldTerm_ {};
  struct sigaction oldInt_ {};
};

WindowSize EffectiveSize(const EngineOptions& options) {
  if (options.width > 0 && options.height > 0) return {options.width, options.height};
  return options.headless ? kHeadlessSize : kWindowSize;
}

Engine::Engine(const EngineOptions& options, uint64_t seed) : options_(options), seed_(seed) {
  AppConfig config;
  config.headless = options.headless;
  config.fixedStepUs = options.fixedStepUs > 0 ? options.fixedStepUs : 16667;
  config.seed = seed;
  app_ = std::make_unique<App>(config);
}

std::unique_ptr<Engine> Engine::Create(const EngineOptions& options, std::string* error) {
  auto fail = [&](std::string why) -> std::unique_ptr<Engine> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  if (options.seconds && options.frames)
    return fail("--seconds and --frames cannot be used together");

  // The script first: a bad one stops the run before anything has been touched.
  std::optional<InputScript> script;
  if (!options.inputScript.empty()) {
    std::string why;
    script = InputScript::Load(options.inputScript, &why);
    if (!script) return fail(why);
  }

  auto signals = std::make_unique<QuitSignals>();

  // The console first, so that what the platform set-up reports is seen.
  LogOptions log;
  log.level = options.logLevel;
  log.console = options.logToConsole;
  Log::Configure(log);

  PlatformConfig platform;
  platform.dataDir = options.dataDir;
  platform.assetsDir = options.assetsDir;
  platform.language = options.language;
  platform.region = options.region;
  platform.network = options.network;
  if (!Platform::Configure(platform))
    return fail("data folder " + Platform::DataFolder().string() + " cannot be created");
  // Two games on one folder would overwrite each other's progress.
  std::string lockError;
  auto folderLock = DataFolderLock::Acquire(Platform::DataFolder(), &lockError);
  if (!folderLock) return fail(lockError);

  if (options.logToFile) {
    log.file = Platform::DataFolder() / Log::kFileName;
    Log::Configure(log);
  }

  Clock::SetOffsetSeconds(options.clockOffsetSeconds);
  // A headless run is a test or a CI job: it says which address it would open instead of
  // starting a browser.
  if (options.headless) {
    Platform::SetUrlOpener([](const std::string& url) {
      spdlog::info("headless run: not opening {}", url);
      return true;
    });
  } else {
    Platform::SetUrlOpener(nullptr);
  }

  // A window run shows the player what must be said (a save that cannot be written); a
  // headless one only logs it.
  if (options.headless) {
    Notice::SetPresenter(nullptr);
  } else {
    Notice::SetPresenter([](const std::string& title, const std::string& text) {
      Notice::ShowMessageBox(title, text);
    });
  }

  uint64_t seed = SeedFor(options);
  std::unique_ptr<Engine> engine(new Engine(options, seed));
  signals->Attach(engine->app_.get());
  engine->signals_ = std::move(signals);
  engine->folderLock_ = std::move(folderLock);
  WindowSize size = EffectiveSize(options);
  Input::SetScreenSize(size.width, size.height);
  AddEngineModules(*engine, std::move(script));

  spdlog::info("doodlewit {} {} {}x{} seed {} data {}", DOODLEWIT_VERSION,
               options.headless ? "headless" : "windowed", size.width, size.height, seed,
               Platform::DataFolder().string());
  return engine;
}

Engine::~Engine() {
  // Without Run the app just ends: no quit calls (tests that want them call Run or the app).
  signals_.reset();
  if (app_) app_->Shutdown();
  app_.reset();
  KeyValueStore::ResetDefault();
  Notice::SetPresenter(nullptr);
  spdlog::default_logger()->flush();
}

bool Engine::ShouldStop() const {
  const TimeState& t = app_->time();
  if (app_->quitRequested()) return true;
  if (options_.frames && t.frameCount >= *options_.frames) return true;
  if (options_.seconds && t.gameUs >= SecondsToUs(*options_.seconds)) return true;
  return false;
}

void Engine::RunHeadlessFrames() {
  while (!ShouldStop()) app_->Step();
}

void Engine::RunWindowedFrames() {
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  auto next = last;
  while (!ShouldStop()) {
    int fps = app_->time().targetFrameRate;
    if (fps <= 0) fps = 60;
    auto period = std::chrono::microseconds(1'000'000 / fps);
    auto now = clock::now();
    int64_t deltaUs = std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
    last = now;
    app_->StepWithRealDelta(deltaUs);
    next += period;
    now = clock::now();
    if (next < now - period) next = now;  // after a stall, do not rush to catch up
    std::this_thread::sleep_until(next);
  }
}

int Engine::Run() {
  if (finished_) return 0;
  int code = 0;
  {
    if (options_.headless) {
      RunHeadlessFrames();
    } else {
      RunWindowedFrames();
    }
    if (auto* input = app_->GetModule<InputModule>(); input && input->scriptFailed()) code = 1;
    if (!options_.screenshot.empty()) {
      if (!saveScreenshot) {
        spdlog::warn("screenshot not available: {} is not written", options_.screenshot.string());
      } else if (saveScreenshot(options_.screenshot)) {
        spdlog::info("screenshot written to {}", options_.screenshot.string());
      } else {
        spdlog::error("screenshot {} could not be written", options_.screenshot.string());
        code = 1;
      }
    }
    Finish();
  }
  spdlog::info("stopped after {} frames, {:.3f} s of game time", app_->time().frameCount,
               UsToSeconds(app_->time().gameUs));
  return code;
}

void Engine::Finish() {
  if (finished_ || !app_) return;
  finished_ = true;
  app_->SendApplicationQuit();
  app_->Shutdown();
}

}  // namespace engine
