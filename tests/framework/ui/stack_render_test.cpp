// The demonstration screens drawn headless: a full-screen menu, two popups over it and the
// loading blocker over everything, at a moment its text reads "Loading...".
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/testing/harness.h"
#include "engine/testing/render_images.h"
#include "engine/testing/ui_harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "fixtures/screens/demo_screens.h"
#include "framework/ui/canvas_manager.h"
#include "framework/ui/system_loading_popup.h"

namespace ZelkFramework {
namespace {

// The popups are pushed over the menu, so a change in stacking order or in the blocker's place
// above them shows up in the picture.
TEST(StackRender, MenuPopupsAndLoadingBlockerMatchTheGoldenImage) {
  demo::ResetDemoLog();
  demo::RegisterDemoScreens();
  engine::testing::TestAppOptions options;
  options.assetsDir = demo::ScreensFolder();
  options.width = 360;
  // The stored image is compared with a frame of exactly this size, so a new width or height needs
  // a new image as well.
  options.height = 640;
  engine::testing::TestApp app(options);
  engine::testing::UiHarness ui(app.app());
  auto* canvas = engine::GameObject::Create<engine::ui::RectTransform>("Canvas");
  canvas->AddComponent<engine::ui::Canvas>()->SetRenderMode(
      engine::ui::RenderMode::ScreenSpaceOverlay);
  canvas->AddComponent<CanvasManager>();
  ASSERT_NE(CanvasManager::Push(demo::kMenu), nullptr);
  ASSERT_NE(CanvasManager::Push(demo::kPopup), nullptr);
  ASSERT_NE(CanvasManager::Push(demo::kAnimatedPopup), nullptr);
  CanvasManager::ShowSystemLoadingPopup(true);
  // The waiting text changes with time, so this step decides which text is drawn; another duration
  // can give another picture.
  app.StepSeconds(2.2);
  auto* blocker =
      engine::GameObject::FindByName("SystemLoadingPopup")->GetComponent<SystemLoadingPopup>();
  // Checking the text before the screenshot reports a shift in timing as a wrong string instead of
  // an unexplained image difference.
  ASSERT_EQ(blocker->waitText()->text(), "Loading...");

  auto frame = ui.Screenshot();
  // The frame is dereferenced below, so a missing screenshot has to end the test here.
  ASSERT_TRUE(frame.has_value());
  EXPECT_EQ(frame->width, 360);
  const std::string golden = demo::ScreensFolder() + "/stack_golden.png";
  auto result = engine::testing::MatchGolden(*frame, golden, {},
                                             std::string(DOODLEWIT_BINARY_DIR) + "/stack_golden");
  EXPECT_TRUE(result.match) << result.message;
}

}  // namespace
}  // namespace ZelkFramework
