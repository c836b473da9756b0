// Frame cost of the real game, headless, played through an input script the way a player plays
// it: each scenario is a fresh data folder, the game started as `doodlewit --headless` starts
// it, the script's touches (written in 1080 x 1920 frame pixels, scaled to the run's size) and
// a fixed step of 1/60 s. Every frame is timed (logic: the whole step less the drawing; render:
// the render module's frame) and put in the phase the game is in after it: loading (the loading
// screen), fade (the level's white mask), stroke (a finger down in a running level), win (the
// level finished, before its popup), popup (the win popup), other (the rest). "handover" is the
// one frame that starts the level out of the loading screen. Each run is a child process, so
// its peak RSS is its own. Times are wall time, except "cpu": the frame's CPU time on its
// thread, which leaves out the time other programs took the core (a busy machine's p99s are
// mostly that).
//
//   build/release/bench/bench_frame_cost                      # both sizes, 3 runs each
//   build/release/bench/bench_frame_cost --size 540x960 --runs 1
//   build/release/bench/bench_frame_cost --size 540x960 --soak 600   # RSS over ten minutes
//   build/release/bench/bench_frame_cost --scenario story0 --size 540x960 --runs 1 --frames f.txt
//
// Figures are the median of the runs, with min-max beside it when there are several. A new
// mode's level joins as one more row of kScenarios (its script, and the editor level that
// starts it straight away).
#include <spdlog/spdlog.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_scenes.h"
#include "engine/core/json.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/platform/key_value_store.h"
#include "engine/render/render_module.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/harness.h"
#include "framework/ui/canvas_manager.h"
#include "game/data/global_info.h"
#include "game/gameplay/level_manager.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Scenario {
  const char* name;
  const char* script;  // under the source tree, in 1080 x 1920 frame pixels
  double seconds;      // game time to run
  // The level started straight away through the editor keys (mode name, index), or the first
  // launch when the mode is empty.
  const char* editorMode = "";
  int editorLevel = -1;
  int seed = -1;  // the random source's seed when the script depends on it (Word's tile order)
};

constexpr Scenario kScenarios[] = {
    {"story0", "tests/e2e/story0_draw.jsonl", 12.0},
    {"erase05", "tests/e2e/erase_win.jsonl", 6.0, "Erase", 4},  // Erase list level 4
    {"xray06", "tests/e2e/xray_win.jsonl", 9.0, "Xray", 5},     // X-ray list level 5
    {"word03", "tests/e2e/word_win.jsonl", 7.0, "Word", 2, 7},  // Word list level 2, seed 7
};

enum Phase { kLoading, kFade, kStroke, kWin, kPopup, kOther, kAll, kHandover, kPhases };
constexpr const char* kPhaseNames[kPhases] = {"loading", "fade",  "stroke", "win",
                                              "popup",   "other", "all",    "handover"};

struct PhaseFigures {
  double frames = 0;
  double logicP50 = 0, logicP99 = 0, renderP50 = 0, renderP99 = 0, frameP99 = 0;
  double cpuP99 = 0;  // the frame's thread CPU time: what it costs without other programs
};

struct RunFigures {
  std::array<PhaseFigures, kPhases> phases;
  std::map<std::string, double> meta;  // wall_s, game_s, peak_rss_mb, soak figures
};

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t i = static_cast<size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
  return v[std::min(i, v.size() - 1)];
}

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double RssMb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// The script's events scaled from 1080 x 1920 to the run's size and shifted by `shiftS`.
std::string ScaledScript(const fs::path& file, int width, double shiftS) {
  std::ifstream in(file);
  std::ostringstream out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    auto e = nlohmann::ordered_json::parse(line);
    const double k = width / 1080.0;
    if (e.contains("x")) e["x"] = e["x"].get<double>() * k;
    if (e.contains("y")) e["y"] = e["y"].get<double>() * k;
    e["t"] = e["t"].get<double>() + shiftS;
    out << e.dump() << "\n";
  }
  return out.str();
}

Phase PhaseNow() {
  using ZelkFramework::CanvasManager;
  if (CanvasManager::IsSpecificUIShown(GlobalInfo::LoadingMenu)) return kLoading;
  LevelManager* lm = LevelManager::I();
  if (!lm || !lm->CurrentChapter) return kOther;
  if (CanvasManager::IsSpecificUIShown(GlobalInfo::WinPopup)) return kPopup;
  if (lm->isFinish) return kWin;
  if (auto* mask = lm->whiteMask.get(); mask && mask->gameObject()->activeInHierarchy())
    return kFade;
  if (lm->isPlaying && engine::Input::touchCount() > 0) return kStroke;
  return kOther;
}

// One run in this (child) process; the figures go to `out` as text lines.
void RunChild(const Scenario& scenario, int width, int height, double soakS, FILE* out,
              const std::string& framesFile) {
  engine::testing::TempDir data("doodlewit-frame-cost");
  const fs::path source = DOODLEWIT_SOURCE_DIR;
  const fs::path scriptFile = data.path() / "script.jsonl";
  std::ofstream(scriptFile) << ScaledScript(source / scenario.script, width, 0);

  engine::EngineOptions o;
  o.headless = true;
  o.width = width;
  o.height = height;
  o.dataDir = data.path() / "data";
  o.inputScript = scriptFile;
  o.logToConsole = false;
  o.logToFile = false;
  o.logLevel = spdlog::level::warn;
  if (scenario.seed >= 0) o.seed = static_cast<uint64_t>(scenario.seed);
  std::string error;
  auto engine = engine::Engine::Create(o, &error);
  if (!engine) {
    std::fprintf(stderr, "frame_cost: %s\n", error.c_str());
    std::exit(2);
  }
  if (*scenario.editorMode) {
    engine::KeyValueStore::Default().SetString("EditorMode", scenario.editorMode);
    engine::KeyValueStore::Default().SetInt("EditorLevel", scenario.editorLevel);
  }
  doodlewit::RegisterGameScenes(engine->app());
  engine->app().scenes().LoadScene(0);
  auto* render = engine->app().GetModule<engine::RenderModule>();

  // The frames' figures, room for the whole run made (and its pages touched) before the first
  // frame: a soak's RSS then counts the game's memory, not the figures' own growing list.
  struct Sample {
    Phase phase;
    bool handover;
    double logic, render, cpu;
  };
  std::vector<Sample> samples;
  samples.resize(static_cast<size_t>((scenario.seconds + soakS + 30) * 64));
  samples.clear();
  // --frames: one line a frame (index, phase, logic, render, cpu), to find which frames a p99 is.
  FILE* frames = framesFile.empty() ? nullptr : std::fopen(framesFile.c_str(), "w");
  int frameIndex = 0;
  const auto start = Clock::now();
  const int64_t endUs = engine::SecondsToUs(scenario.seconds);
  bool faded = false;
  // Soak: after the first win, the level is played again and again by the same script.
  double firstWinRss = 0, secondWinRss = 0, soakMax = 0, soakLast = 0;
  int cycles = 0;
  int64_t soakEndUs = -1, popupSinceUs = -1;
  std::optional<engine::InputScript> replay;
  ChapterConfigItem* chapter = nullptr;
  int level = 0;
  // The soak's level again, every popup closed (the first win also opens the missions' popup
  // over the win popup, and a level started under it did not take the stroke), and the stroke
  // 2.5 s after its start.
  int retries = 0;
  int64_t startedUs = 0;
  constexpr int64_t kNoWinUs = 15'000'000;
  const double firstTouch = [&] {
    std::ifstream first(source / scenario.script);
    std::string line;
    std::getline(first, line);
    return nlohmann::ordered_json::parse(line)["t"].get<double>();
  }();
  auto restart = [&] {
    ZelkFramework::CanvasManager::PopAllLayer(ZelkFramework::eUILayer::Popup);
    LevelManager::I()->StopGame();
    LevelManager::I()->StartGame(chapter, level, false);
    startedUs = engine::Time::unscaledTimeUs();
    const double shift = engine::UsToSeconds(startedUs) + 2.5 - firstTouch;
    replay = engine::InputScript::Parse(ScaledScript(source / scenario.script, width, shift));
  };
  while (true) {
    const int64_t now = engine::Time::unscaledTimeUs();
    if (soakEndUs < 0 ? now >= endUs : now >= soakEndUs) break;
    if (replay) replay->InjectDue(now);
    const auto t0 = Clock::now();
    const double c0 = ThreadCpuMs();
    engine->app().Step();
    const double cpuMs = ThreadCpuMs() - c0;
    const double stepMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    const double renderMs = render ? static_cast<double>(render->lastRenderUs()) / 1000.0 : 0;
    const double logicMs = std::max(0.0, stepMs - renderMs);
    const Phase phase = PhaseNow();
    samples.push_back({phase, phase == kFade && !faded, logicMs, renderMs, cpuMs});
    if (frames)
      std::fprintf(frames, "%d %s %.3f %.3f %.3f\n", frameIndex, kPhaseNames[phase], logicMs,
                   renderMs, cpuMs);
    ++frameIndex;
    faded = faded || phase == kFade;

    if (phase != kPopup) {
      popupSinceUs = -1;
      // A popup that opens over the level (a mission reached as it starts) takes the replayed
      // stroke as it takes a finger's drag; a player draws again, the soak starts it again.
      if (soakEndUs >= 0 && engine::Time::unscaledTimeUs() - startedUs > kNoWinUs) {
        ++retries;
        restart();
      }
      continue;
    }
    if (popupSinceUs < 0) {
      popupSinceUs = engine::Time::unscaledTimeUs();
      const double rss = RssMb();
      if (cycles == 0) {
        firstWinRss = rss;
        LevelManager* lm = LevelManager::I();
        chapter = lm->CurrentChapter;
        level = lm->levelIndex;
        if (soakS > 0) soakEndUs = popupSinceUs + engine::SecondsToUs(soakS);
      }
      if (cycles == 1) secondWinRss = rss;
      soakMax = std::max(soakMax, rss);
      soakLast = rss;
      ++cycles;
    }
    // A second on the popup, then the same level again.
    if (soakEndUs >= 0 && engine::Time::unscaledTimeUs() - popupSinceUs >= 1'000'000) restart();
  }
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  if (frames) std::fclose(frames);
  const double game = engine::UsToSeconds(engine::Time::unscaledTimeUs());

  for (int p = 0; p < kPhases; ++p) {
    std::vector<double> logic, draw, frame, cpu;
    for (const Sample& f : samples) {
      if (p == kAll || (p == kHandover ? f.handover : f.phase == p)) {
        logic.push_back(f.logic);
        draw.push_back(f.render);
        frame.push_back(f.logic + f.render);
        cpu.push_back(f.cpu);
      }
    }
    std::fprintf(out, "phase %s %zu %.4f %.4f %.4f %.4f %.4f %.4f\n", kPhaseNames[p],
                 logic.size(), Percentile(logic, 0.5), Percentile(logic, 0.99),
                 Percentile(draw, 0.5), Percentile(draw, 0.99), Percentile(frame, 0.99),
                 Percentile(cpu, 0.99));
  }
  std::fprintf(out, "meta wall_s %.3f\nmeta game_s %.3f\n", wall, game);
  if (soakS > 0) {
    std::fprintf(out, "meta soak_cycles %d\nmeta soak_retries %d\n", cycles, retries);
    std::fprintf(out, "meta rss_first_win_mb %.1f\nmeta rss_second_win_mb %.1f\n", firstWinRss,
                 secondWinRss);
    std::fprintf(out, "meta rss_after_max_mb %.1f\nmeta rss_last_mb %.1f\n", soakMax, soakLast);
  }
  std::fflush(out);
  engine.reset();
  GlobalInfo::ClearChapterData();
}

std::optional<RunFigures> RunOnce(const Scenario& scenario, int width, int height, double soakS,
                                  const std::string& framesFile) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  pid_t pid = fork();
  if (pid < 0) return std::nullopt;
  if (pid == 0) {
    close(fds[0]);
    FILE* out = fdopen(fds[1], "w");
    RunChild(scenario, width, height, soakS, out, framesFile);
    std::fclose(out);
    std::_Exit(0);
  }
  close(fds[1]);
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;

  RunFigures figures;
  std::istringstream lines(text);
  std::string kind;
  while (lines >> kind) {
    if (kind == "phase") {
      std::string name;
      PhaseFigures f;
      lines >> name >> f.frames >> f.logicP50 >> f.logicP99 >> f.renderP50 >> f.renderP99 >>
          f.frameP99 >> f.cpuP99;
      for (int p = 0; p < kPhases; ++p)
        if (name == kPhaseNames[p]) figures.phases[p] = f;
    } else {
      std::string key;
      double value = 0;
      lines >> key >> value;
      figures.meta[key] = value;
    }
  }
  figures.meta["peak_rss_mb"] = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kB on Linux
  return figures;
}

// "median" or "median (min-max)" of one figure over the runs.
std::string Spread(std::vector<double> v, const char* format) {
  std::sort(v.begin(), v.end());
  char a[32], b[32], c[32];
  std::snprintf(a, sizeof a, format, v[v.size() / 2]);
  if (v.size() == 1) return a;
  std::snprintf(b, sizeof b, format, v.front());
  std::snprintf(c, sizeof c, format, v.back());
  return std::string(a) + " (" + b + "-" + c + ")";
}

void Report(const Scenario& scenario, int width, int height, const std::vector<RunFigures>& runs) {
  std::printf("\n%s %dx%d, %zu run(s): median (min-max); times in ms\n", scenario.name, width,
              height, runs.size());
  std::printf("%-9s %6s  %-20s %-20s %-20s %-20s %-20s %-20s\n", "phase", "frames", "logic p50",
              "logic p99", "render p50", "render p99", "frame p99", "cpu p99");
  for (int p = 0; p < kPhases; ++p) {
    auto pick = [&](double PhaseFigures::*field) {
      std::vector<double> v;
      for (const RunFigures& r : runs) v.push_back(r.phases[p].*field);
      return v;
    };
    if (runs.front().phases[p].frames == 0) continue;
    std::printf("%-9s %6.0f  %-20s %-20s %-20s %-20s %-20s %-20s\n", kPhaseNames[p],
                pick(&PhaseFigures::frames)[0],
                Spread(pick(&PhaseFigures::logicP50), "%.2f").c_str(),
                Spread(pick(&PhaseFigures::logicP99), "%.2f").c_str(),
                Spread(pick(&PhaseFigures::renderP50), "%.2f").c_str(),
                Spread(pick(&PhaseFigures::renderP99), "%.2f").c_str(),
                Spread(pick(&PhaseFigures::frameP99), "%.2f").c_str(),
                Spread(pick(&PhaseFigures::cpuP99), "%.2f").c_str());
  }
  auto meta = [&](const char* key) {
    std::vector<double> v;
    for (const RunFigures& r : runs) v.push_back(r.meta.count(key) ? r.meta.at(key) : 0);
    return v;
  };
  std::vector<double> speed;
  for (const RunFigures& r : runs) speed.push_back(r.meta.at("game_s") / r.meta.at("wall_s"));
  std::printf("game %s s in %s s of wall time: %s x real time; peak RSS %s MB\n",
              Spread(meta("game_s"), "%.1f").c_str(), Spread(meta("wall_s"), "%.2f").c_str(),
              Spread(speed, "%.2f").c_str(), Spread(meta("peak_rss_mb"), "%.0f").c_str());
  if (runs.front().meta.count("soak_cycles")) {
    std::printf(
        "soak: %s wins (%s level starts again without one); RSS at the first win %s MB, at the "
        "second %s MB, highest after the first %s MB, last %s MB\n",
        Spread(meta("soak_cycles"), "%.0f").c_str(), Spread(meta("soak_retries"), "%.0f").c_str(),
        Spread(meta("rss_first_win_mb"), "%.1f").c_str(),
        Spread(meta("rss_second_win_mb"), "%.1f").c_str(),
        Spread(meta("rss_after_max_mb"), "%.1f").c_str(),
        Spread(meta("rss_last_mb"), "%.1f").c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::pair<int, int>> sizes;
  int runs = 3;
  double soak = 0;
  std::string only, framesFile;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
    int w = 0, h = 0;
    if (a == "--size" && next && std::sscanf(next, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
      sizes.emplace_back(w, h);
      ++i;
    } else if (a == "--runs" && next) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--soak" && next) {
      soak = std::max(0.0, std::atof(argv[++i]));
    } else if (a == "--scenario" && next) {
      only = argv[++i];
    } else if (a == "--frames" && next) {
      framesFile = argv[++i];
    } else {
      std::fprintf(stderr,
                   "usage: %s [--size WxH]... [--runs N] [--soak SECONDS] [--scenario NAME] "
                   "[--frames FILE]\n",
                   argv[0]);
      return 2;
    }
  }
  if (sizes.empty()) sizes = {{540, 960}, {1080, 1920}};
  int failures = 0;
  for (const Scenario& scenario : kScenarios) {
    if (!only.empty() && only != scenario.name) continue;
    for (auto [w, h] : sizes) {
      std::vector<RunFigures> figures;
      for (int r = 0; r < runs; ++r) {
        if (auto f = RunOnce(scenario, w, h, soak, framesFile))
          figures.push_back(*f);
        else
          ++failures;
      }
      if (figures.empty()) {
        std::printf("\n%s %dx%d: every run failed\n", scenario.name, w, h);
        continue;
      }
      Report(scenario, w, h, figures);
    }
  }
  return failures ? 1 : 0;
}
