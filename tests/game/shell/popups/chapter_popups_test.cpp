// The chapter popups: what the mode-information popup shows, the level each of its buttons
// starts from home, over a level and over the minigame, its way back, the coming-soon play's
// choice of chapter and the continue offer.
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "game/gameplay/level_manager.h"
#include "game/shell/popups/coming_soon_popups.h"
#include "game/shell/popups/mode_info_popup.h"
#include "popup_test_support.h"

namespace {

using ZelkFramework::CanvasManager;

// Gives each test the chapter popup opened over home or over a running level. Results are read
// from the level manager, the save data, the recorded analytics events and the screens left open.
class ChapterPopupsTest : public popuptest::PopupTest {
 protected:
  // The arguments are positional: the chapter, then the trial switch. The cast is unchecked and
  // relies on this identifier building a ModeInfoPopup.
  ModeInfoPopup* OpenInfo(ChapterConfigItem* chapter, bool tryNow = false) {
    return static_cast<ModeInfoPopup*>(
        CanvasManager::Push(GlobalInfo::ModeInfoPopup, {chapter, tryNow}));
  }
  // Starts the second Draw chapter, while the popups opened over it are for the first one, so a
  // change of chapter can be seen.
  void PlayLevel() {
    ClearScreens();
    Start(Chapter(GameMode::Draw, 1), 0, 0.1);
  }
  bool Active(const engine::Component* c) const { return c && c->gameObject()->activeSelf(); }
  std::string LastTrackedLocation() const {
    // Searches from the newest event back, so events of other names sent later don't hide the
    // popup's own. With no such event, or none with a location, the result is empty.
    for (auto it = analytics.events.rbegin(); it != analytics.events.rend(); ++it) {
      if (it->name != "MODE_INFO_POPUP") continue;
      const auto* v = it->params.Find("location");
      return v ? v->Text() : "";
    }
    return "";
  }
};

TEST_F(ChapterPopupsTest, TheFillGrowsWithTheLevelsWonAndNeverVanishes) {
  // The width is 230 times the share won, with a floor of 11.5: 10 of 20 gives 115, while 0 of 20
  // would give 0 and is raised to 11.5. A chapter with no levels gets the floor as well instead of
  // a division by zero.
  EXPECT_FLOAT_EQ(ChapterPopupView::FillWidth(0, 20), 11.5f);
  EXPECT_FLOAT_EQ(ChapterPopupView::FillWidth(20, 20), 230.0f);
  EXPECT_FLOAT_EQ(ChapterPopupView::FillWidth(10, 20), 115.0f);
  EXPECT_FLOAT_EQ(ChapterPopupView::FillWidth(0, 0), 11.5f);
  // In the popup: one of Story1's ten levels won.
  data->FinishLevel(*Story1(), 0, false);
  OpenHome();
  ModeInfoPopup* info = OpenInfo(Story1());
  // One of ten levels won: 230 * 1 / 10 = 23, above the floor.
  EXPECT_FLOAT_EQ(info->view.chapterProgressFillImage->sizeDelta().x, 23.0f);
  EXPECT_EQ(info->view.modeTitle->term(), "MN_Story");
  EXPECT_EQ(info->view.chapterTitle->term(), "Story1Title");
  EXPECT_EQ(info->chapterDescription->term(), "Story1LongDes");
}

TEST_F(ChapterPopupsTest, TrialModeShowsOnlyTheTrialButton) {
  for (bool tryNow : {false, true}) {
    OpenHome();
    ModeInfoPopup* info = OpenInfo(Chapter(GameMode::Draw, 0), tryNow);
    EXPECT_EQ(Active(info->buttonPlay.get()), !tryNow);
    EXPECT_EQ(Active(info->buttonReplay.get()), !tryNow);
    EXPECT_EQ(Active(info->buttonTryNow.get()), tryNow);
  }
}

TEST_F(ChapterPopupsTest, PlayStartsTheSavedLevelKeptWithinTheChapter) {
  ChapterConfigItem* draw1 = Chapter(GameMode::Draw, 0);  // 2 levels
  // Two levels allow 0 and 1. Any other saved value, such as -1, 2 or 99, starts level 0, is
  // written back as 0 and is logged; it is not clamped to the nearest level, or 99 would start 1.
  struct Case {
    int saved;
    int started;
    bool corrected;
  } cases[] = {{-1, 0, true}, {0, 0, false}, {1, 1, false}, {2, 0, true}, {99, 0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved);
    OpenHome();
    data->GetUnlockInfo(*draw1).currentLevel = c.saved;
    // The log is emptied for each case, or the message from an earlier correction would satisfy
    // the check.
    t.log().Clear();
    OpenInfo(draw1);
    Tap(GlobalInfo::ModeInfoPopup, "Panel/ButtonPlay");
    EXPECT_EQ(levels->CurrentChapter, draw1);
    EXPECT_EQ(levels->levelIndex, c.started);
    EXPECT_EQ(data->GetUnlockInfo(*draw1).currentLevel, c.corrected ? 0 : c.saved);
    EXPECT_EQ(t.log().Contains("is outside 0..1"), c.corrected);
    EXPECT_TRUE(Shown(GlobalInfo::GameMenu));
    EXPECT_FALSE(Shown(GlobalInfo::HomeMenu));
    EXPECT_FALSE(ModeInfoPopup::IsShow);
  }
}

TEST_F(ChapterPopupsTest, ReplayAndTrialStartTheirLevels) {
  ChapterConfigItem* draw1 = Chapter(GameMode::Draw, 0);
  OpenHome();
  // With level 1 saved, starting at 0 shows that replay ignores the saved level.
  data->GetUnlockInfo(*draw1).currentLevel = 1;
  OpenInfo(draw1);
  Tap(GlobalInfo::ModeInfoPopup, "Panel/ButtonReplay");
  EXPECT_EQ(levels->levelIndex, 0);

  // The trial, its video paid at once by the tester's switch.
  data->SetBlockReward(true);
  // Winning level 0 makes level 1 the first one not yet won, so the trial's choice differs from a
  // plain restart.
  data->FinishLevel(*draw1, 0, false);
  // Cleared so that the last recorded call can only come from the trial.
  MissionManager::I()->ClearCalls();
  OpenHome();
  OpenInfo(draw1, true);
  Tap(GlobalInfo::ModeInfoPopup, "Panel/ButtonTryNow");
  EXPECT_TRUE(data->GetUnlockInfo(*draw1).AdsWatched);
  EXPECT_EQ(levels->levelIndex, 1) << "the first level not yet won";
  ASSERT_FALSE(MissionManager::I()->calls().empty());
  EXPECT_EQ(MissionManager::I()->calls().back().name, NameMission::NewGame);
  EXPECT_EQ(LastTrackedLocation(), "home");
}

TEST_F(ChapterPopupsTest, PlayOverALevelRestartsTheFlowAndOverTheMinigameLeavesItFirst) {
  ChapterConfigItem* draw1 = Chapter(GameMode::Draw, 0);
  for (bool minigame : {false, true}) {
    SCOPED_TRACE(minigame ? "over the minigame" : "over a level");
    PlayLevel();
    // The flag is set by hand over a normal level, which is enough for the popup to treat the
    // player as being in the minigame.
    levels->inMinigame = minigame;
    const uint64_t session = levels->session();
    OpenInfo(draw1);
    Tap(GlobalInfo::ModeInfoPopup, "Panel/ButtonReplay");
    EXPECT_EQ(LastTrackedLocation(), "ingame");
    EXPECT_FALSE(levels->inMinigame);
    // A higher session number proves that the level flow was started anew and the old one was not
    // simply carried on.
    EXPECT_GT(levels->session(), session);
    EXPECT_EQ(levels->CurrentChapter, draw1);
    EXPECT_EQ(levels->levelIndex, 0);
    EXPECT_TRUE(Shown(GlobalInfo::GameMenu));
    EXPECT_FALSE(ModeInfoPopup::IsShow);
  }
}

TEST_F(ChapterPopupsTest, CloseGoesBackWhereThePlayerCameFrom) {
  struct Case {
    const char* what;
    bool home, minigame;
  } cases[] = {{"from home", true, false}, {"over a level", false, false},
               {"over the minigame", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.home) OpenHome();
    else PlayLevel();
    levels->inMinigame = c.minigame;
    OpenInfo(Chapter(GameMode::Draw, 0));
    Tap(GlobalInfo::ModeInfoPopup, "Panel/ButtonClose");
    EXPECT_FALSE(Shown(GlobalInfo::ModeInfoPopup));
    EXPECT_FALSE(ModeInfoPopup::IsShow);
    // All three cases end at home, even when the popup was opened over a level: closing it leaves
    // that level, and the minigame flag is cleared too.
    EXPECT_TRUE(Shown(GlobalInfo::HomeMenu));
    EXPECT_FALSE(Shown(GlobalInfo::GameMenu));
    EXPECT_FALSE(levels->inMinigame);
  }
}

TEST_F(ChapterPopupsTest, IsShowEndsOnEveryWayOut) {
  // The exits differ in who closes the popup: the whole layer, the identifier, another screen
  // opening over it, and the popup itself.
  std::function<void()> ways[] = {
      [] { CanvasManager::PopAllLayer(ZelkFramework::eUILayer::Popup); },
      [] { CanvasManager::Pop(GlobalInfo::ModeInfoPopup); },
      [] { CanvasManager::Push(GlobalInfo::GameMenu); },
      [] { CanvasManager::IsSpecificUIShown(GlobalInfo::ModeInfoPopup)->Pop(); },
  };
  for (auto& way : ways) {
    OpenHome();
    OpenInfo(Chapter(GameMode::Draw, 0));
    // Without this the check after closing would also pass if the flag had never been set. No
    // frame is stepped in between, so the flag has to drop during the close itself.
    ASSERT_TRUE(ModeInfoPopup::IsShow);
    way();
    EXPECT_FALSE(ModeInfoPopup::IsShow);
  }
}

TEST_F(ChapterPopupsTest, APopupWithoutItsChapterSaysSoAndCloses) {
  for (const char* id : {GlobalInfo::ModeInfoPopup, GlobalInfo::ComingSoonPopup2,
                         GlobalInfo::ContinueLastModePopup}) {
    SCOPED_TRACE(id);
    OpenHome();
    t.log().Clear();
    // Pushed with no arguments at all. The popup must be gone by the time Push returns, leaving
    // one error that names it.
    CanvasManager::Push(id);
    EXPECT_FALSE(Shown(id));
    EXPECT_EQ(t.log().Count(spdlog::level::err, id), 1);
  }
  EXPECT_FALSE(ModeInfoPopup::IsShow);
}

TEST_F(ChapterPopupsTest, ComingSoonPlayContinuesAChapterInProgress) {
  ChapterConfigItem* draw1 = Chapter(GameMode::Draw, 0);
  ChapterConfigItem* draw2 = Chapter(GameMode::Draw, 1);
  ChapterConfigItem* erase1 = Chapter(GameMode::Erase, 0);
  ChapterConfigItem* hidden = Chapter(GameMode::Hidden, 0);
  // Draw2 in progress, played last, at its level 1.
  data->FinishLevel(*draw2, 0, false);
  data->GetUnlockInfo(*draw2).currentLevel = 1;
  // The choice goes in order: the current chapter if not done, then the last played if in
  // progress, then the first Erase chapter. The third case falls through although Draw2 is in
  // progress, because it was not the last played.
  struct Case {
    const char* what;
    ChapterConfigItem* current;
    int32_t lastPlayed;
    ChapterConfigItem* started;
    int level;
  } cases[] = {
      {"the current chapter, not done", draw1, 0, draw1, 0},
      {"none current: the last played in progress", nullptr, draw2->ChapterHash, draw2, 1},
      {"none in progress played last: the first Erase chapter", nullptr, 12345, erase1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OpenHome();
    levels->CurrentChapter = c.current;
    data->SetLastPlayChapter(c.lastPlayed);
    CanvasManager::Push(GlobalInfo::ComingSoonPopup2, {hidden, false});
    Tap(GlobalInfo::ComingSoonPopup2, "Panel/ButtonPlay");
    EXPECT_EQ(levels->CurrentChapter, c.started);
    EXPECT_EQ(levels->levelIndex, c.level);
    EXPECT_TRUE(Shown(GlobalInfo::GameMenu));
    EXPECT_FALSE(Shown(GlobalInfo::HomeMenu));
  }
  // No chapter to fall back on: nothing starts, the player stays home.
  OpenHome();
  levels->CurrentChapter = nullptr;
  data->SetLastPlayChapter(12345);
  // Removes the chapters the fallback picks from. It comes after the table because the third case
  // above needs them.
  GlobalInfo::ChapterConfigBase[0]->Chapters.clear();
  t.log().Clear();
  CanvasManager::Push(GlobalInfo::ComingSoonPopup2, {hidden, false});
  Tap(GlobalInfo::ComingSoonPopup2, "Panel/ButtonPlay");
  EXPECT_EQ(t.log().Count(spdlog::level::err), 1);
  EXPECT_TRUE(Shown(GlobalInfo::HomeMenu));
  EXPECT_FALSE(Shown(GlobalInfo::GameMenu));
  EXPECT_EQ(levels->CurrentChapter, nullptr);
}

TEST_F(ChapterPopupsTest, ContinueClosesEveryScreenBeforeTheLevel) {
  ChapterConfigItem* draw2 = Chapter(GameMode::Draw, 1);
  // With level 0 won, the chapter is in progress and continuing it starts level 1.
  data->FinishLevel(*draw2, 0, false);
  OpenHome();
  CanvasManager::Push(GlobalInfo::SettingPopup);
  CanvasManager::Push(GlobalInfo::ContinueLastModePopup, {draw2});
  CanvasManager::Push(GlobalInfo::RatePopup);  // another popup over the offer
  t.Step();  // the offer's buttons are wired at its first start
  // The click goes to the button by name, so the rating popup lying over the offer does not block
  // it. That popup and the settings below have to close as well before the level starts.
  ASSERT_TRUE(
      engine::testing::UiHarness::ClickProgrammatic("ContinueLastModePopupV2/Panel/ButtonOK"));
  EXPECT_FALSE(Shown(GlobalInfo::HomeMenu));
  EXPECT_FALSE(CanvasManager::IsPopupShown());
  EXPECT_TRUE(Shown(GlobalInfo::GameMenu));
  EXPECT_EQ(levels->CurrentChapter, draw2);
  EXPECT_EQ(levels->levelIndex, 1);
}

}  // namespace
