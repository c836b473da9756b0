/*
 * Drives whole runs of the engine and the game and checks how they end: exit codes, pause and quit
 * calls, log text and files. The RunLoop tests build an engine with MakeEngine and call Run on it,
 * the RunGame tests enter through the command line, and the Executable test starts the built
 * program as a child process. Each test has its own temporary data folder, which matters because
 * two live games can't share one.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/run_game.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/render/screen.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

namespace fs = std::filesystem;
using engine::testing::TempDir;

// A file that can't be opened reads as an empty text, so a missing log shows up as a failed search
// in the caller.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Records the platform calls, and raises a signal on a chosen frame.
struct QuitWatcher : engine::Behaviour {
  // Belongs to the test, which must set it before the run, since the pause and quit callbacks
  // write through it unchecked.
  std::vector<std::string>* calls = nullptr;
  // No frame has the number -1, so by default no signal is raised.
  int64_t signalFrame = -1;
  void Update() override {
    // The signal is delivered within this call, in the middle of a frame, which lets the test see
    // that the frame is still completed.
    if (engine::Time::frameCount() == signalFrame) raise(SIGTERM);
  }
  void OnApplicationPause(bool paused) override { calls->push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override {
    // Frame number and game time go into one text, such as "quit@7/116669" for 7 steps of 16667
    // us, so one comparison checks both.
    calls->push_back("quit@" + std::to_string(engine::Time::frameCount()) + "/" +
                     std::to_string(engine::Time::timeUs()));
  }
};

std::unique_ptr<engine::Engine> MakeEngine(const TempDir& tmp, engine::EngineOptions o) {
  o.dataDir = tmp.path();
  std::string error;
  auto e = engine::Engine::Create(o, &error);
  // A fatal assertion can't be used in a function that returns a value, so each caller asserts the
  // pointer again before using it.
  EXPECT_TRUE(e) << error;
  return e;
}

TEST(RunLoop, StopsWithTheQuitPath) {
  TempDir tmp;
  // Each case has one cause to stop. The last sets neither limit, so only the signal can end it.
  struct Case {
    std::optional<double> seconds;
    std::optional<int64_t> frames;
    int64_t signalFrame;
    std::string quit;
  } cases[] = {
      {2.0, std::nullopt, -1, "quit@120/2000040"},  // 120 steps of 16667 us reach 2 s
      {std::nullopt, 7, -1, "quit@7/116669"},
      {std::nullopt, std::nullopt, 10,
       "quit@10/166670"},  // SIGTERM: the frame ends, then the quit path
  };
  for (const auto& c : cases) {
    engine::EngineOptions o;
    o.headless = true;
    o.seconds = c.seconds;
    o.frames = c.frames;
    // The engine goes away at the end of each pass, which frees the shared data folder for the
    // next one.
    auto e = MakeEngine(tmp, o);
    ASSERT_TRUE(e);
    std::vector<std::string> calls;
    auto* w = engine::GameObject::Create("w")->AddComponent<QuitWatcher>();
    w->calls = &calls;
    w->signalFrame = c.signalFrame;
    EXPECT_EQ(e->Run(), 0);
    // Comparing the whole list proves that pause comes before quit and that each is called once.
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", c.quit}));
  }
}

TEST(RunLoop, ScriptTapsGoToWidgetsByPathAndOneThatIsNotShownEndsTheRunAsAFailure) {
  TempDir tmp;
  fs::path script = tmp.path() / "taps.jsonl";
  // The "..." in the paths stands for the row between the menu and the card. The third tap names a
  // visible button and would be counted if the run went on after the second.
  std::ofstream(script) << "{\"t\": 0.2, \"tap\": \"Menu/.../Card_Draw1/ButtonPlayNow\"}\n"
                        << "{\"t\": 0.5, \"tap\": \"Menu/.../Card_Hidden/ButtonPlayNow\"}\n"
                        << "{\"t\": 0.6, \"tap\": \"Menu/.../Card_Draw1/ButtonPlayNow\"}\n";
  engine::EngineOptions o;
  o.headless = true;
  o.seconds = 2.0;
  o.inputScript = script;
  auto e = MakeEngine(tmp, o);
  ASSERT_TRUE(e);
  // Has to exist before the run so that it catches the script's error.
  engine::testing::LogCapture log;
  // A menu whose cards sit in a row, one of them hidden.
  using engine::ui::RectTransform;
  auto* canvas = engine::GameObject::Create<RectTransform>("Canvas");
  canvas->AddComponent<engine::ui::Canvas>()->SetRenderMode(
      engine::ui::RenderMode::ScreenSpaceOverlay);
  auto* menu = engine::GameObject::Create<RectTransform>("Menu", canvas);
  auto* row = engine::GameObject::Create<RectTransform>("Row_Story", menu);
  auto clicks = std::make_shared<int>(0);  // the scene is gone once the run ends
  for (const char* card : {"Card_Draw1", "Card_Hidden"}) {
    auto* go = engine::GameObject::Create<RectTransform>(card, row);
    auto* button = engine::GameObject::Create<RectTransform>("ButtonPlayNow", go);
    engine::ui::RectOf(button)->SetAnchoredPosition({200, -300});
    engine::ui::RectOf(button)->SetSizeDelta({200, 100});
    button->AddComponent<engine::ui::Image>();
    button->AddComponent<engine::ui::Button>()->onClick.AddListener([clicks] { ++*clicks; });
    // The card is switched off, not its button, so the button is hidden only through its parent.
    if (std::string(card) == "Card_Hidden") go->SetActive(false);
  }
  EXPECT_EQ(e->Run(), 1);
  // The count is 1 from the tap at 0.2 s; it would be 2 if the one at 0.6 s had been carried out.
  EXPECT_EQ(*clicks, 1);
  EXPECT_TRUE(log.Contains(
      "input script line 2: no widget shown at \"Menu/.../Card_Hidden/ButtonPlayNow\""));
  EXPECT_LT(e->app().time().gameUs, 1'000'000);  // it stopped there
}

TEST(RunLoop, SafeAreaInsetsHoldAtEveryWindowSize) {
  TempDir tmp;
  engine::EngineOptions o;
  o.headless = true;
  o.frames = 2;
  // Left 10, top 80, right 20, bottom 40. On the 1080 by 1920 window that leaves 1080 - 10 - 20 =
  // 1050 by 1920 - 80 - 40 = 1800, and y is 40 because it counts from the bottom.
  o.safeArea = engine::SafeAreaInsets{10, 80, 20, 40};
  auto e = MakeEngine(tmp, o);
  ASSERT_TRUE(e);
  e->app().Step();
  EXPECT_EQ(engine::Screen::safeArea(), (engine::Rect{10, 40, 1050, 1800}));
  // The insets stay the same in pixels while the window shrinks: 720 - 30 = 690 and 960 - 120 =
  // 840.
  engine::Screen::SetSize(720, 960);
  e->app().Step();
  EXPECT_EQ(engine::Screen::safeArea(), (engine::Rect{10, 40, 690, 840}));
  EXPECT_EQ(e->Run(), 0);
  EXPECT_EQ(engine::Screen::safeArea(), (engine::Rect{0, 0, 720, 960}));  // the whole window again
}

TEST(RunLoop, WindowedRunKeepsRealTimeAtTheTargetRate) {
  TempDir tmp;
  engine::EngineOptions o;
  // Headless is left off here, since this test needs a run that is paced by the real clock.
  o.frames = 6;
  auto e = MakeEngine(tmp, o);
  ASSERT_TRUE(e);
  // A steady clock isn't moved by changes to the system time. The lower bound below is 5 * 1000 /
  // 60, which is 83 ms in whole numbers.
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(e->Run(), 0);
  auto elapsed = std::chrono::steady_clock::now() - start;
  // Paced at 60 frames a second, six frames cannot take less than five frame periods.
  EXPECT_GE(elapsed, std::chrono::milliseconds(5 * 1000 / 60));
  EXPECT_GT(e->app().time().realUs, 0);
}

TEST(RunLoop, HeadlessScreenshotIsTheDefaultWindowSize) {
  TempDir tmp;
  engine::EngineOptions o;
  o.headless = true;
  o.frames = 1;
  o.screenshot = tmp.path() / "shot.png";
  auto e = MakeEngine(tmp, o);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Run(), 0);
  SDL_Surface* png = IMG_Load(o.screenshot.string().c_str());
  // Fatal, because the size checks read through the pointer.
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 1080);
  EXPECT_EQ(png->h, 1920);
  SDL_FreeSurface(png);
}

TEST(RunGame, BadInputScriptStopsBeforeAnythingStarts) {
  TempDir tmp;
  fs::path script = tmp.path() / "script.jsonl";
  // The first line is valid and the second isn't, so the message must name the right line and not
  // just the file.
  std::ofstream(script)
      << "{\"t\": 0, \"key\": \"back\", \"down\": true}\n{\"t\": 1, \"touch\": \"tap\"}\n";
  fs::path data = tmp.path() / "data";
  // The argument array holds bare pointers, so these strings need names that live as long as it
  // does.
  std::string scriptArg = script.string(), dataArg = data.string();
  const char* argv[] = {"doodlewit",      "--headless",      "--frames",   "1",
                        "--input-script", scriptArg.c_str(), "--data-dir", dataArg.c_str()};
  std::ostringstream out, err;
  EXPECT_EQ(doodlewit::RunGame(8, argv, out, err), 2);
  EXPECT_NE(err.str().find("line 2"), std::string::npos) << err.str();
  // The folder was named on the command line but must not exist, which shows that the script is
  // checked before any data is written.
  EXPECT_FALSE(fs::exists(data));
}

TEST(RunGame, ASecondGameOnTheSameDataFolderStopsWithAClearMessage) {
  TempDir tmp;
  engine::EngineOptions o;
  o.headless = true;
  // This engine is never run; being alive is enough to hold the data folder.
  auto first = MakeEngine(tmp, o);
  ASSERT_TRUE(first);
  std::string dataArg = tmp.path().string();
  const char* argv[] = {"doodlewit", "--headless", "--frames", "1", "--data-dir", dataArg.c_str()};
  std::ostringstream out, err;
  EXPECT_EQ(doodlewit::RunGame(6, argv, out, err), 2);
  EXPECT_NE(err.str().find("the data folder " + dataArg + " is in use by another Doodlewit"),
            std::string::npos)
      << err.str();
  // Destroying the first engine gives the folder up, and the same arguments that returned 2 now
  // return 0.
  first.reset();
  std::ostringstream out2, err2;
  EXPECT_EQ(doodlewit::RunGame(6, argv, out2, err2), 0) << err2.str();
}

TEST(RunGame, HeadlessRunReachesTheGameSceneAndLogsToTheDataFolder) {
  TempDir tmp;
  std::string dataArg = tmp.path().string();
  const char* argv[] = {"doodlewit", "--headless", "--frames", "3", "--data-dir", dataArg.c_str()};
  std::ostringstream out, err;
  EXPECT_EQ(doodlewit::RunGame(6, argv, out, err), 0);
  // Read after RunGame has returned, so the lines written while quitting are there too.
  std::string log = ReadAll(tmp.path() / "doodlewit.log");
  EXPECT_NE(log.find("scene 1 'Game' loaded"), std::string::npos) << log;
  EXPECT_NE(log.find("application quit"), std::string::npos) << log;
}

// The real executable: SIGTERM from outside ends a run that has no stop of its own cleanly.
TEST(Executable, SigtermEndsTheRunThroughTheQuitPath) {
  TempDir tmp;
  std::string exe = std::string(DOODLEWIT_BINARY_DIR) + "/app/doodlewit";
  std::string dataArg = tmp.path().string();
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // No --seconds or --frames is passed, so the child runs until the signal comes. The closing
    // nullptr is required by execv.
    const char* argv[] = {exe.c_str(),   "--headless", "--data-dir", dataArg.c_str(),
                          "--log-level", "warn",       nullptr};
    execv(exe.c_str(), const_cast<char* const*>(argv));
    // Reached only if execv fails. Unlike exit, _exit skips the exit handlers and buffers copied
    // from the test process, and 127 then fails the status check below.
    _exit(127);
  }
  fs::path logFile = tmp.path() / "doodlewit.log";
  // Waits up to 500 * 10 ms = 5 s for the log file, the first outside sign that the game is
  // starting.
  for (int i = 0; i < 500 && !fs::exists(logFile); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Gives start-up a little more time: a SIGTERM that finds no handler installed kills the
  // process, and the check for a normal exit would fail.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  kill(pid, SIGTERM);
  int status = 0;
  // Waits for the child to end and collects its status, so no zombie process is left.
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace

namespace {

TEST(RunLoop, HeadlessRunsOpenNoBrowser) {
  TempDir tmp;
  engine::testing::LogCapture log;
  engine::EngineOptions o;
  o.headless = true;
  auto e = MakeEngine(tmp, o);
  ASSERT_TRUE(e);
  // The call reports success although the address is only logged, so game code sees the same
  // answer as with a browser.
  EXPECT_TRUE(engine::Platform::OpenURL("https://example.com/rate"));
  EXPECT_EQ(log.Count(spdlog::level::info, "not opening https://example.com/rate"), 1);
  // The opener is kept outside the engine object, so it is cleared here for whatever test comes
  // next.
  engine::Platform::SetUrlOpener(nullptr);
}

}  // namespace
