// An Erase level as the player sees it, drawn headless: the tutorial hand on the eraser, a rub
// half way with the cover gone along the eraser's path, and the won picture with the burst.
// The frames are kept as screenshots (DOODLEWIT_WRITE_SCREENSHOTS=1 writes them to
// docs/screenshots/).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/testing/render_images.h"
#include "level_test_support.h"

namespace {

using leveltest::LevelTest;

std::filesystem::path ScreenshotFolder(const std::filesystem::path& fallback) {
  const char* write = std::getenv("DOODLEWIT_WRITE_SCREENSHOTS");
  if (write && std::string(write) == "1")
    return std::filesystem::path(DOODLEWIT_SOURCE_DIR) / "docs/screenshots";
  return fallback;
}

// Whether the frame's pixel at a window point is near a colour (0..255 each).
bool Near(const engine::testing::Image& frame, engine::Vec2 at, int r, int g, int b) {
  const uint8_t* p = frame.Pixel(static_cast<int>(at.x), static_cast<int>(at.y));
  return std::abs(p[0] - r) + std::abs(p[1] - g) + std::abs(p[2] - b) < 40;
}

class EraseLevelScreens : public LevelTest {};

TEST_F(EraseLevelScreens, TutorialHandMidRubAndTheWonPicture) {
  // The first Erase level teaches: the hand rubs along the tutorial path with the eraser.
  Start(Chapter(GameMode::Erase, 0), 0, 0.9);
  ASSERT_TRUE(TutorialManager::I()->TutorialHand->activeSelf());
  auto tutorial = engine::testing::CaptureFrame();
  ASSERT_TRUE(tutorial);
  levels->StopGame();

  // Erase_05: murky water over a fish.
  Start(Chapter(GameMode::Erase, 1), 1, 1.0);
  const auto rub = Along(erase->levelConfig->tutorialPath, 1, kTutorialRubSpeed / 60.0f);
  const size_t half = rub.size() * 3 / 5;
  t.TouchDown(Window(rub.front()));
  t.Step();
  for (size_t i = 1; i <= half; ++i) {
    t.TouchMove(Window(rub[i]));
    t.Step();
  }
  auto midRub = engine::testing::CaptureFrame();
  ASSERT_TRUE(midRub);
  // The murk (#8DB86B) is gone where the eraser passed and still there ahead of it.
  const engine::Vec3 passed = rub[half / 3];
  const engine::Vec3 ahead = rub[half + (rub.size() - half) / 2] + engine::Vec3{0, 0.3f, 0};
  EXPECT_FALSE(Near(*midRub, Window(passed), 0x8D, 0xB8, 0x6B)) << "rubbed clean";
  EXPECT_TRUE(Near(*midRub, Window(ahead), 0x8D, 0xB8, 0x6B)) << "covered ahead";
  for (size_t i = half + 1; i < rub.size(); ++i) {
    t.TouchMove(Window(rub[i]));
    t.Step();
  }
  t.TouchUp(Window(rub.back()));
  t.Step();
  ASSERT_TRUE(levels->isFinish);
  t.StepSeconds(0.45);
  auto won = engine::testing::CaptureFrame();
  ASSERT_TRUE(won);
  EXPECT_FALSE(Near(*won, Window(ahead), 0x8D, 0xB8, 0x6B)) << "the cover is gone after the win";

  const auto folder = ScreenshotFolder(t.dataDir());
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(tutorial->SavePng(folder / "erase_level_tutorial.png"));
  EXPECT_TRUE(midRub->SavePng(folder / "erase_level_mid_rub.png"));
  EXPECT_TRUE(won->SavePng(folder / "erase_level_won.png"));
}

}  // namespace
