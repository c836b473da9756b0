// A Draw level played end to end in a headless game: the first Story level is started as the
// first play starts it, a finger traces its outline, the win popup opens and the level is in
// the player's record after a save and a reload. The frames mid-stroke and after the win are
// kept as screenshots (DOODLEWIT_WRITE_SCREENSHOTS=1 writes them to docs/screenshots/).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/testing/render_images.h"
#include "framework/save/save_game_manager.h"
#include "level_test_support.h"

namespace {

using leveltest::LevelTest;
using ZelkFramework::SaveGameManager;

std::filesystem::path ScreenshotFolder(const std::filesystem::path& fallback) {
  const char* write = std::getenv("DOODLEWIT_WRITE_SCREENSHOTS");
  if (write && std::string(write) == "1")
    return std::filesystem::path(DOODLEWIT_SOURCE_DIR) / "docs/screenshots";
  return fallback;
}

// The share of pixels in a small square around a window point that look like ink.
double InkShare(const engine::testing::Image& frame, engine::Vec2 at, int radius = 6) {
  int ink = 0, all = 0;
  for (int y = static_cast<int>(at.y) - radius; y <= static_cast<int>(at.y) + radius; ++y)
    for (int x = static_cast<int>(at.x) - radius; x <= static_cast<int>(at.x) + radius; ++x) {
      if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
      const uint8_t* p = frame.Pixel(x, y);
      ++all;
      ink += p[0] < 80 && p[1] < 80 && p[2] < 80;
    }
  return all ? static_cast<double>(ink) / all : 0;
}

class LevelEndToEnd : public LevelTest {
 protected:
  void TearDown() override {
    SaveGameManager::I().DeleteAll();
    LevelTest::TearDown();
  }
};

TEST_F(LevelEndToEnd, FirstStoryLevelIsWonByTracingItsOutline) {
  data->RegisterSaveData();
  floors->RegisterSaveData();
  Start(Story1(), 0, 1.2);
  ASSERT_EQ(levels->levelConfig->name, "Draw_01");
  ASSERT_TRUE(levels->isPlaying);

  auto stroke = Along(DrawLevel().hintLine);
  t.TouchDown(Window(stroke.front()));
  t.Step();
  const size_t half = stroke.size() * 2 / 3;
  for (size_t i = 1; i <= half; ++i) {
    t.TouchMove(Window(stroke[i]));
    t.Step();
  }
  auto midStroke = engine::testing::CaptureFrame();
  ASSERT_TRUE(midStroke);
  EXPECT_GT(InkShare(*midStroke, Window(stroke[half / 2])), 0.2) << "the stroke shows as ink";
  EXPECT_LT(InkShare(*midStroke, Window(stroke[half + (stroke.size() - half) / 2])), 0.2)
      << "no ink ahead of the pen";
  for (size_t i = half + 1; i < stroke.size(); ++i) {
    t.TouchMove(Window(stroke[i]));
    t.Step();
  }
  t.TouchUp(Window(stroke.back()));
  t.Step();
  ASSERT_TRUE(levels->isFinish);

  // The end animation and the burst, before the cheer's popup.
  t.StepSeconds(0.45);
  EXPECT_FALSE(Shown(GlobalInfo::WinPopup));
  auto won = engine::testing::CaptureFrame();
  ASSERT_TRUE(won);
  {
    // The stroke's ink is gone: the picture draws its own handle there now.
    const auto& surface = draw->paintManager->surface();
    engine::Vec2 px = surface.WorldToPixel(stroke[half / 2].xy());
    EXPECT_EQ(surface.AlphaAt(static_cast<int>(px.x), static_cast<int>(px.y)), 0.0f);
  }
  t.StepSeconds(2.0);
  ASSERT_TRUE(Shown(GlobalInfo::WinPopup));
  auto popup = engine::testing::CaptureFrame();
  ASSERT_TRUE(popup);
  const auto folder = ScreenshotFolder(t.dataDir());
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(midStroke->SavePng(folder / "draw_level_mid_stroke.png"));
  EXPECT_TRUE(won->SavePng(folder / "draw_level_won.png"));
  EXPECT_TRUE(popup->SavePng(folder / "draw_level_win_popup.png"));

  EXPECT_EQ(data->GetStateLevel(*Story1(), 0), LevelState::Finish);
  SaveGameManager::I().Save(true, true, true);
  data->SetData("");
  ASSERT_EQ(data->GetStateLevel(*Story1(), 0), LevelState::Lock);
  SaveGameManager::I().Load(true, true, true);
  EXPECT_EQ(data->GetStateLevel(*Story1(), 0), LevelState::Finish);
  EXPECT_EQ(data->CountLevelPlayed(), 1);
  EXPECT_EQ(data->LevelFinished(), 1);
  EXPECT_FALSE(TutorialManager::I()->IsShowTutorial(GameMode::Story, 0))
      << "taught once, also after a reload";

  // The win popup's button leads to the second Story level.
  PressPopupButton(GlobalInfo::WinPopup);
  EXPECT_EQ(levels->levelIndex, 1);
  EXPECT_EQ(levels->levelConfig->name, "Draw_02");
}

}  // namespace
