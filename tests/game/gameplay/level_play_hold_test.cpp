// The pause protocol of popups over a running level, kind by kind.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "game/gameplay/level_play_hold.h"
#include "level_test_support.h"

namespace {

using leveltest::LevelTest;
using Kind = LevelPlayHold::Kind;
using ZelkFramework::CanvasManager;

TEST_F(LevelTest, PlayHoldGivesPlayBackAsItsKindSays) {
  struct Case {
    const char* what;
    Kind kind;
    bool playingAtOpen;
    bool setWhileOpen;      // something sets play on while the popup is open
    bool inLevelScreen;     // the in-level screen is the current menu when it closes
    bool playingWhileOpen;  // after a frame's Tick
    bool playingAfter;      // two frames after it closes
  } cases[] = {
      {"no hold", Kind::None, true, false, true, true, true},
      {"restores what it found: on", Kind::RestoreFound, true, false, true, false, true},
      {"restores what it found: off", Kind::RestoreFound, false, true, true, true, false},
      {"resumes a level that played", Kind::ResumeIfPlaying, true, false, true, false, true},
      {"leaves play as it is when it found it off", Kind::ResumeIfPlaying, false, true, true, true,
       true},
      {"animated: held every frame, resumed in the level", Kind::Animated, true, true, true, false,
       true},
      {"animated: not resumed elsewhere", Kind::Animated, true, false, false, false, false},
      {"pause: resumed two frames after", Kind::Pause, false, false, true, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.inLevelScreen && !Shown(GlobalInfo::GameMenu)) CanvasManager::Push(GlobalInfo::GameMenu);
    if (!c.inLevelScreen)
      if (auto* menu = CanvasManager::IsSpecificUIShown(GlobalInfo::GameMenu)) menu->Pop();
    levels->isPlaying = c.playingAtOpen;
    LevelPlayHold hold(c.kind);
    hold.Begin();
    if (c.kind != Kind::None) {
      EXPECT_FALSE(levels->isPlaying);
    }
    EXPECT_EQ(engine::Time::timeScale(), c.kind == Kind::Pause ? 0.0f : 1.0f);
    if (c.setWhileOpen) levels->isPlaying = true;
    hold.Tick();
    EXPECT_EQ(levels->isPlaying, c.playingWhileOpen);
    hold.End();
    hold.End();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    t.StepFrames(2);
    EXPECT_EQ(levels->isPlaying, c.playingAfter);
  }
  // A level left while the pause closes is not set playing again two frames later.
  LevelPlayHold pause(Kind::Pause);
  pause.Begin();
  pause.End();
  levels->StopGame();
  t.StepFrames(2);
  EXPECT_FALSE(levels->isPlaying);
}

TEST_F(LevelTest, PlayHoldGivesPlayBackOnlyToTheLevelItHeld) {
  for (Kind kind : {Kind::RestoreFound, Kind::ResumeIfPlaying, Kind::Animated, Kind::Pause}) {
    SCOPED_TRACE(static_cast<int>(kind));
    levels->StopGame();
    Start(Chapter(GameMode::Draw, 1), 0);
    ASSERT_TRUE(levels->isPlaying);
    LevelPlayHold hold(kind);
    hold.Begin();
    // The way home while the popup is open.
    levels->StopGame();
    hold.End();
    t.StepFrames(3);
    EXPECT_FALSE(levels->isPlaying);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  }
}

}  // namespace
