#include "fuzz/fuzz_support.h"

#include <spdlog/spdlog.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/testing/harness.h"

// SDL, fontconfig and the image facts keep caches for the whole process: not leaks.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace fuzz {

namespace {

struct State {
  std::unique_ptr<engine::testing::TempDir> scratch;
  std::unique_ptr<engine::testing::TestApp> app;
};

// Never destroyed: the app must not go down after the engine's own statics at exit. Only the
// scratch folder is removed.
State& Get() {
  static State* state = new State;
  return *state;
}

void RemoveScratch() {
  if (Get().scratch) Get().scratch.reset();
}

}  // namespace

void Init() {
  static bool done = false;
  if (done) return;
  done = true;
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  spdlog::set_level(spdlog::level::off);
  Get().scratch = std::make_unique<engine::testing::TempDir>("doodlewit-fuzz");
  std::atexit(RemoveScratch);
}

engine::App& App(const std::filesystem::path& assets) {
  Init();
  State& s = Get();
  if (!s.app) {
    engine::testing::TestAppOptions options;
    // Small, so that drawing a frame costs little next to the reader under test.
    options.width = 108;
    options.height = 192;
    options.logLevel = spdlog::level::off;
    options.assetsDir = assets;
    if (!assets.empty()) std::filesystem::create_directories(assets);
    s.app = std::make_unique<engine::testing::TestApp>(options);
    spdlog::set_level(spdlog::level::off);
  }
  return s.app->app();
}

const std::filesystem::path& Scratch() {
  Init();
  return Get().scratch->path();
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Fail(std::string_view what, std::string_view detail) {
  constexpr size_t kShown = 2000;
  std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
  if (!detail.empty())
    std::fprintf(stderr, "  %.*s%s\n", static_cast<int>(std::min(detail.size(), kShown)),
                 detail.data(), detail.size() > kShown ? " ..." : "");
  std::abort();
}

}  // namespace fuzz
