// Which levels teach (once per install), the hand's reactions, and the focus overlay.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "framework/save/save_game_manager.h"
#include "game/gameplay/ui_tutorial.h"
#include "level_test_support.h"

namespace {

using leveltest::LevelTest;

// Runs the tutorial hand and the focus overlay inside the level world that LevelTest builds,
// reaching both through their I() accessors. The tests ask which levels teach, then watch the
// hand's flags while taps, popups and stepped time go by, and finally follow one control as it is
// lifted by the overlay and returned. State changes show only after frames are stepped, so the
// steps between the checks matter.
class TutorialTest : public LevelTest {};

TEST_F(TutorialTest, TeachingLevelsTeachOncePerInstall) {
  TutorialManager* tutorial = TutorialManager::I();
  ASSERT_NE(tutorial, nullptr);
  struct Case {
    GameMode mode;
    int level;
    bool first;
  } cases[] = {
      {GameMode::Draw, 0, true},  {GameMode::Draw, 1, true},  {GameMode::Draw, 2, false},
      {GameMode::Erase, 1, true}, {GameMode::Story, 2, true}, {GameMode::Story, 3, false},
  };
  for (const auto& c : cases) {
    // Asking is not a pure query: a true answer also marks the level as taught, which is why the
    // same call below must give false.
    EXPECT_EQ(tutorial->IsShowTutorial(c.mode, c.level), c.first)
        << GameModeName(c.mode) << " " << c.level;
    EXPECT_FALSE(tutorial->IsShowTutorial(c.mode, c.level))
        << GameModeName(c.mode) << " " << c.level << " again";
  }
  // The marks are part of the player's record: a restart does not teach again.
  std::string saved = engine::json::Dump(data->GetData());
  data->SetData(saved);
  EXPECT_FALSE(tutorial->IsShowTutorial(GameMode::Draw, 0));
  data->SetData("");
  EXPECT_TRUE(tutorial->IsShowTutorial(GameMode::Draw, 0)) << "a fresh install teaches";
  // The remote list decides the Story levels.
  data->SetStoryTutorialLevelList({5});
  EXPECT_TRUE(tutorial->IsShowTutorial(GameMode::Story, 5));
  // Level 0 has not been asked about since the record was reset, so this false comes from the list
  // and not from an earlier mark.
  EXPECT_FALSE(tutorial->IsShowTutorial(GameMode::Story, 0));
}

TEST_F(TutorialTest, HandIgnoresTapsOnButtonsAndHidesUnderPopups) {
  Start(Chapter(GameMode::Draw, 0), 0, 1.0);
  TutorialManager* tutorial = TutorialManager::I();
  ASSERT_TRUE(tutorial->TutorialHand->activeSelf());
  // This tap really does open the pause popup, as the check on PausePopup below confirms, and the
  // popup is needed for the icon check.
  TapControl(GameMenu::I()->ButtonPause.get());
  EXPECT_TRUE(tutorial->TutorialHand->activeSelf())
      << "a tap on a button is not a tap on the picture";
  EXPECT_FALSE(tutorial->IsStopped);
  ASSERT_TRUE(Shown(GlobalInfo::PausePopup));
  // The flag is set by hand, and a frame has to pass before the icon reflects it.
  tutorial->IsTutorial = true;
  t.Step();
  EXPECT_FALSE(tutorial->TutorialIcon->enabled()) << "the tool icon hides while a popup is open";
  PressPopupButton(GlobalInfo::PausePopup);
  t.StepFrames(2);
  EXPECT_TRUE(tutorial->TutorialIcon->enabled());
}

TEST_F(TutorialTest, IdleTimeStopsTheHandOnLaterLevels) {
  Start(Story1(), 7);
  ASSERT_EQ(levels->levelIndex, 7);
  TutorialManager* tutorial = TutorialManager::I();
  // Cleared after the start so that the wait begins from a known state: still running after 1.0 s,
  // stopped at some point in the next 1.6 s.
  tutorial->IsStopped = false;
  t.StepSeconds(1.0);
  EXPECT_FALSE(tutorial->IsStopped);
  t.StepSeconds(1.6);
  EXPECT_TRUE(tutorial->IsStopped);
}

TEST_F(TutorialTest, FocusOverlayAcceptsTheTapAfterItsDelay) {
  UiTutorial* overlay = UiTutorial::I();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(UiTutorial::IsShow);
  auto* target = GameMenu::I()->ButtonPause->transform();
  auto* targetRect = dynamic_cast<engine::ui::RectTransform*>(target);
  ASSERT_NE(targetRect, nullptr);
  // Remembered before the focus, because lifting gives the target a new parent.
  engine::GameObject* parent = target->gameObject()->parent();
  // A counter rather than a flag, so a callback that ran twice would show.
  int called = 0;
  overlay->FocusTransform(targetRect, 0.2f, [&] { ++called; });
  EXPECT_EQ(target->gameObject()->parent(), overlay->Lifted.get())
      << "the target is lifted over the dimming";
  t.StepSeconds(0.2);
  overlay->RegionButton->Click();
  EXPECT_EQ(called, 0) << "too early";
  // The click at 0.2 s was still refused; this brings the total to 0.35 s, clear of the 0.2 s
  // delay.
  t.StepSeconds(0.15);
  overlay->RegionButton->Click();
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(UiTutorial::IsShow);
  EXPECT_EQ(target->gameObject()->parent(), parent) << "and put back";
}

}  // namespace
