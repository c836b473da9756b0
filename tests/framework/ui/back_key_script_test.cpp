// The back key as a headless run of the game gets it from its --input-script: held for a
// second, it acts on the top screen about seven times. The run is the game's own command line
// and engine, with a scene of the stack's demonstration screens.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/command_line.h"

#include "engine/engine.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "fixtures/screens/demo_screens.h"
#include "framework/ui/canvas_manager.h"

namespace ZelkFramework {
namespace {

TEST(BackKeyScript, HeldBackKeyInAHeadlessRunActsAboutSevenTimesASecond) {
  demo::ResetDemoLog();
  demo::RegisterDemoScreens();
  engine::testing::TempDir dir;
  const auto script = dir.path() / "back.jsonl";
  std::ofstream(script) << R"({"t": 0.5, "key": "back", "down": true})"
                        << "\n"
                        << R"({"t": 1.5, "key": "back", "down": false})"
                        << "\n";
  const std::string data = (dir.path() / "data").string(), scriptPath = script.string();
  const std::string assets = demo::ScreensFolder();
  const char* argv[] = {"doodlewit",      "--headless",       "--seconds",  "2.5",
                        "--input-script", scriptPath.c_str(), "--data-dir", data.c_str(),
                        "--assets",       assets.c_str()};
  engine::EngineOptions options;
  std::ostringstream out, err;
  ASSERT_EQ(doodlewit::ParseCommandLine(static_cast<int>(std::size(argv)), argv, options, out, err),
            std::nullopt)
      << err.str();
  options.logToFile = false;
  options.logToConsole = false;
  std::string error;
  auto engine = engine::Engine::Create(options, &error);
  ASSERT_TRUE(engine) << error;
  engine->app().scenes().Register(0, "BackKeyTest", [](engine::Scene&) {
    auto* canvas = engine::GameObject::Create<engine::ui::RectTransform>("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    canvas->AddComponent<CanvasManager>();
    CanvasManager::Push(demo::kMenu);
  });
  engine->app().scenes().LoadScene(0);
  EXPECT_EQ(engine->Run(), 0);
  int actions = 0;
  for (const auto& line : demo::DemoLog()) actions += line.rfind("back DemoMenu", 0) == 0 ? 1 : 0;
  EXPECT_EQ(actions, 7);
}

}  // namespace
}  // namespace ZelkFramework
