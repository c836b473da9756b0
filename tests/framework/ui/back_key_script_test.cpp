// The back key as a headless run gets it from an input script: held for a second, it acts on
// the top screen about seven times.
#include <gtest/gtest.h>

#include <fstream>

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
  std::ofstream(script) << R"({"t": 0.5, "key": "back", "down": true})" << "\n"
                        << R"({"t": 1.5, "key": "back", "down": false})" << "\n";
  engine::EngineOptions options;
  options.headless = true;
  options.dataDir = dir.path() / "data";
  options.assetsDir = demo::ScreensFolder();
  options.inputScript = script;
  options.seconds = 2.5;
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
