// The pause, no-ad, lose, rate and settings popups over a running level or the home screen.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "framework/widgets/sound_controller.h"
#include "game/shell/popups/pause_popup.h"
#include "game/shell/popups/rate_popup.h"
#include "popup_test_support.h"

namespace {

using ZelkFramework::CanvasManager;

// Fixture for popups that sit over a running level or the home screen. The screens, the level flow
// and the saved data it works on are inherited, so the tests set them up through the helpers below
// and then read the resulting flags directly.
class SmallPopupsTest : public popuptest::PopupTest {
 protected:
  // Chapter indexes count from 0, so this starts the first level of the second Draw chapter.
  void Play() { Start(Chapter(GameMode::Draw, 1), 0); }
  void GoHomeFromPause() {
    CanvasManager::Push(GlobalInfo::PausePopup);
    Tap(GlobalInfo::PausePopup, "Panel/ButtonMenu");
  }
  // Counts the clicks sounding at this moment, not those since some start. A click still ringing
  // from an earlier tap would be counted too, so a test has to let the sounds die down before the
  // tap it measures.
  int Clicks() const {
    int n = 0;
    for (const auto& s : PlayingSounds()) n += s == "Sounds/common_button";
    return n;
  }
};

TEST_F(SmallPopupsTest, PauseStopsTimeAndResumesPlayTwoFramesAfterClosing) {
  Play();
  ASSERT_TRUE(levels->isPlaying);
  CanvasManager::Push(GlobalInfo::PausePopup);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FALSE(levels->isPlaying);
  // The back key does nothing here.
  t.PressKey(engine::Key::Back);
  EXPECT_TRUE(Shown(GlobalInfo::PausePopup));
  Tap(GlobalInfo::PausePopup, "Panel/ButtonClose");
  // Time comes back at once, while play stays off for two more frames; the two are checked apart
  // because they return at different moments.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(levels->isPlaying);
  t.StepFrames(2);
  EXPECT_TRUE(levels->isPlaying);
}

TEST_F(SmallPopupsTest, PauseGivesTimeBackHoweverItCloses) {
  Play();
  CanvasManager::Push(GlobalInfo::PausePopup);
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);
  // Popped directly, without the close button, so time has to be given back by the closing itself
  // and not by the button's handler.
  CanvasManager::Pop(GlobalInfo::PausePopup);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // A full-screen push closes it too; the level it held was left, so play stays off.
  CanvasManager::Push(GlobalInfo::PausePopup);
  // The level ends before the home screen is pushed, so when the pause popup closes there is no
  // game left to hand play back to.
  levels->StopGame();
  CanvasManager::Push(GlobalInfo::HomeMenu);
  // One frame more than the two that resuming takes, so a late hand-back of play would show up
  // here.
  t.StepFrames(3);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(levels->isPlaying);
}

TEST_F(SmallPopupsTest, PauseHomeLeavesTheLevelOrTheMinigame) {
  struct Case {
    const char* what;
    bool minigame;
    int unclaimed;
    const char* opened;
  } cases[] = {
      {"a level", false, 0, GlobalInfo::HomeMenu},
      {"the minigame, nothing won", true, 0, GlobalInfo::HomeMenu},
      {"the minigame with coins to claim", true, 30, GlobalInfo::RewardCloseMiniGamePopup},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ClearScreens();
    Play();
    // Set after the level has started: an ordinary Draw level stands in for the minigame, and only
    // this flag and the unclaimed coins steer the menu button.
    levels->inMinigame = c.minigame;
    data->SetAmountCoinMinigame(c.unclaimed);
    GoHomeFromPause();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(Shown(c.opened));
    const bool home = std::string(c.opened) == GlobalInfo::HomeMenu;
    // The level screen goes only when home opens. With 30 coins unclaimed the reward popup comes
    // up and the level screen stays.
    EXPECT_EQ(Shown(GlobalInfo::GameMenu), !home);
    if (home) {
      EXPECT_FALSE(levels->inMinigame);
    }
    t.StepFrames(3);
    EXPECT_FALSE(levels->isPlaying) << "play is not given back on the way home";
  }
}

TEST_F(SmallPopupsTest, NoAdNoticeGivesPlayBackOnlyWhenItFoundItOn) {
  for (bool playing : {false, true}) {
    SCOPED_TRACE(playing ? "during play" : "from home");
    // Puts play off for both passes, so the first pass finds it off and the second finds it on
    // only through Play().
    levels->StopGame();
    if (playing) Play();
    CanvasManager::Push(GlobalInfo::NoRewardAdsPopup);
    EXPECT_FALSE(levels->isPlaying);
    Tap(GlobalInfo::NoRewardAdsPopup, "Panel/ButtonClose");
    EXPECT_FALSE(Shown(GlobalInfo::NoRewardAdsPopup));
    // The notice has to restore what it found: closing it from home must not switch play on.
    EXPECT_EQ(levels->isPlaying, playing);
  }
}

TEST_F(SmallPopupsTest, LoseGoesHomeASecondOfRealTimeLaterEvenWithTimeStopped) {
  Play();
  // With the scale at 0 a timer on game time would never run out, so the popup can only leave if
  // it counts real time. The steps of 0.9 s and 0.2 s end on either side of its one second.
  engine::Time::SetTimeScale(0);
  CanvasManager::Push(GlobalInfo::LosePopup);
  t.StepSeconds(0.9);
  EXPECT_TRUE(Shown(GlobalInfo::LosePopup));
  t.StepSeconds(0.2);
  EXPECT_FALSE(Shown(GlobalInfo::LosePopup));
  EXPECT_FALSE(Shown(GlobalInfo::GameMenu));
  EXPECT_TRUE(Shown(GlobalInfo::HomeMenu));
  // The time scale is global and would otherwise stay at 0 for the second half.
  engine::Time::SetTimeScale(1);

  // Closed before its second is up, it does nothing later.
  CanvasManager::PopAllLayer(ZelkFramework::eUILayer::Menu);
  Play();
  CanvasManager::Push(GlobalInfo::LosePopup);
  t.StepSeconds(0.5);
  CanvasManager::Pop(GlobalInfo::LosePopup);
  // Brings the total to 1.5 s since the push, well past the moment the closed popup would have
  // gone home.
  t.StepSeconds(1.0);
  EXPECT_TRUE(Shown(GlobalInfo::GameMenu));
  EXPECT_FALSE(Shown(GlobalInfo::HomeMenu));
}

TEST_F(SmallPopupsTest, RateOpensTheStorePageOncePerOpeningAndWorksAgain) {
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    // The call counter keeps running across openings, so each pass compares against its own
    // starting value.
    const int before = GameAds::RateGameCalls();
    auto* rate = static_cast<RatePopup*>(CanvasManager::Push(GlobalInfo::RatePopup));
    ASSERT_NE(rate, nullptr);
    EXPECT_FALSE(rate->IsAnimRunning);
    Tap(GlobalInfo::RatePopup, "Panel/ButtonRate");
    // This tap and the next arrive while the popup is already hiding. Neither may open the store
    // page again, which the difference of 1 below confirms.
    Tap(GlobalInfo::RatePopup, "Panel/ButtonRate", false);
    Tap(GlobalInfo::RatePopup, "Panel/ButtonClose", false);
    EXPECT_EQ(GameAds::RateGameCalls() - before, 1);
    EXPECT_TRUE(data->IsRated());
    t.StepSeconds(0.3);
    EXPECT_FALSE(Shown(GlobalInfo::RatePopup)) << "closed after its hide";
    EXPECT_FALSE(rate->IsAnimRunning);
  }
  // An opening closed in the middle of its hide leaves the next one working.
  CanvasManager::Push(GlobalInfo::RatePopup);
  Tap(GlobalInfo::RatePopup, "Panel/ButtonClose");
  CanvasManager::Pop(GlobalInfo::RatePopup);  // closed in the middle of its hide
  auto* rate = static_cast<RatePopup*>(CanvasManager::Push(GlobalInfo::RatePopup));
  EXPECT_FALSE(rate->IsAnimRunning);
  const int before = GameAds::RateGameCalls();
  Tap(GlobalInfo::RatePopup, "Panel/ButtonRate");
  EXPECT_EQ(GameAds::RateGameCalls() - before, 1);
}

TEST_F(SmallPopupsTest, RateHoldsTheLevelUntilItClosesOverIt) {
  Play();
  CanvasManager::Push(GlobalInfo::RatePopup);
  levels->isPlaying = true;  // anything that sets play while it shows is undone each frame
  t.Step();
  EXPECT_FALSE(levels->isPlaying);
  Tap(GlobalInfo::RatePopup, "Panel/ButtonClose");
  t.StepSeconds(0.3);
  EXPECT_TRUE(levels->isPlaying);
}

TEST_F(SmallPopupsTest, EachSettingsSwitchFlipsItsEntryWithOneClick) {
  using ZelkFramework::SoundController;
  struct Case {
    const char* button;
    // These are static getters, so plain function pointers are enough to read the state before and
    // after each tap.
    bool (*state)();
  } cases[] = {{"Panel/ButtonSound", &SoundController::IsSoundOn},
               {"Panel/ButtonMusic", &SoundController::IsMusicOn},
               {"Panel/ButtonVibration", &SoundController::IsVibration}};
  CanvasManager::Push(GlobalInfo::SettingPopup);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Runs for every case, because the sound entry decides whether a click can be heard at all.
    SoundController::SetIsSoundOn(true);  // the click is heard
    const bool before = c.state();
    WaitForQuiet();
    Tap(GlobalInfo::SettingPopup, c.button);
    EXPECT_EQ(c.state(), !before);
    // The sound switch is left out: it starts on here, so its first tap turns sound off, and the
    // click of that tap is no measure of the others.
    if (std::string(c.button) != "Panel/ButtonSound") {
      EXPECT_EQ(Clicks(), 1);
    }
    // The second tap proves the switch works both ways and leaves the entry as it was found.
    Tap(GlobalInfo::SettingPopup, c.button);
    EXPECT_EQ(c.state(), before);
  }
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(GlobalInfo::SettingPopup)
                ->gameObject()
                ->Find("Panel/LanguageRow"),
            nullptr)
      << "no language choice";
  Tap(GlobalInfo::SettingPopup, "Panel/ButtonClose");
  EXPECT_FALSE(Shown(GlobalInfo::SettingPopup));
}

}  // namespace
