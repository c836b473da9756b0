// X-ray levels as the player sees them, drawn headless: the x-ray look shows inside a
// scanner's window and the outside look everywhere else; the tutorial hand with the scanner
// tool, a scan under way with one item in the tray, a Bone lock with its check mark, and the
// won picture. The frames are kept as screenshots (DOODLEWIT_WRITE_SCREENSHOTS=1 writes them
// to docs/screenshots/).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/testing/render_images.h"
#include "xray_test_support.h"

namespace {

using engine::Vec3;
using leveltest::XrayModeTest;

std::filesystem::path ScreenshotFolder(const std::filesystem::path& fallback) {
  const char* write = std::getenv("DOODLEWIT_WRITE_SCREENSHOTS");
  if (write && std::string(write) == "1")
    return std::filesystem::path(DOODLEWIT_SOURCE_DIR) / "docs/screenshots";
  return fallback;
}

class XrayScreens : public XrayModeTest {
 protected:
  // The share of x-ray-blue pixels (the look's deep ground, pale fills and lines are all far
  // bluer than red) within `radius` world units of a world point.
  double BlueShare(const engine::testing::Image& frame, Vec3 at, float radius) const {
    const engine::Vec2 c = Window(at);
    const float r = Window(at + Vec3{radius, 0, 0}).x - c.x;
    int blue = 0, all = 0;
    for (int y = static_cast<int>(c.y - r); y <= static_cast<int>(c.y + r); ++y)
      for (int x = static_cast<int>(c.x - r); x <= static_cast<int>(c.x + r); ++x) {
        if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
        if ((x - c.x) * (x - c.x) + (y - c.y) * (y - c.y) > r * r) continue;
        const uint8_t* p = frame.Pixel(x, y);
        ++all;
        blue += p[2] > p[0] + 40;
      }
    return all ? static_cast<double>(blue) / all : 0;
  }
};

TEST_F(XrayScreens, WindowShowsTheXrayLookAndTheOutsideLookElsewhere) {
  // The first level teaches: the hand leads from the scanner, the scanner tool on it.
  Start(Chapter(GameMode::Xray, 0), 0, 0.9);
  ASSERT_TRUE(TutorialManager::I()->TutorialHand->activeSelf());
  auto tutorial = engine::testing::CaptureFrame();
  ASSERT_TRUE(tutorial);
  levels->StopGame();

  // Xray_06, a picnic basket: the apple is in the tray, the scanner is over the sandwich.
  Play(2, 1, "Xray_06");
  const Vec3 cup = ItemAt(2);
  Find(0, 0);
  t.StepSeconds(1.6);
  Grab(1, ItemAt(1));
  t.StepSeconds(0.5);
  auto midScan = engine::testing::CaptureFrame();
  ASSERT_TRUE(midScan);
  EXPECT_GT(BlueShare(*midScan, ScanAt(1), 0.45f), 0.6) << "the x-ray look in the window";
  EXPECT_LT(BlueShare(*midScan, cup, 0.3f), 0.05) << "the basket outside the windows";
  Release();
  Find(1, 1);
  Find(2, 2);
  t.StepSeconds(1.6);
  ASSERT_TRUE(Won());
  t.StepSeconds(0.45);
  auto won = engine::testing::CaptureFrame();
  ASSERT_TRUE(won);
  levels->StopGame();

  // Xray_03, a jacket: the key's scanner locked with its check mark.
  Play(1, 0, "Xray_03");
  Find(0, 0);
  t.StepSeconds(0.6);
  auto lock = engine::testing::CaptureFrame();
  ASSERT_TRUE(lock);

  const auto folder = ScreenshotFolder(t.dataDir());
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(tutorial->SavePng(folder / "xray_level_tutorial.png"));
  EXPECT_TRUE(midScan->SavePng(folder / "xray_level_mid_scan.png"));
  EXPECT_TRUE(lock->SavePng(folder / "xray_level_bone_lock.png"));
  EXPECT_TRUE(won->SavePng(folder / "xray_level_won.png"));
}

}  // namespace
