// The win popup: what each Next pays and where it leads, the missions a win counts for, the
// cheer, and the ways a popup outlives its level.
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"
#include "game/gameplay/level_manager.h"
#include "game/shell/popups/win_popup.h"
#include "popup_test_support.h"

namespace {

using ZelkFramework::CanvasManager;

// Fixture that stages a win without playing one. A real level runs underneath, and the level
// flow's fields are then overwritten, so the popup sees whichever chapter and level a test wants
// to have been won.
class WinPopupTest : public popuptest::PopupTest {
 protected:
  // A Draw level plays; the level flow's state then says which level of which chapter was won.
  WinPopup* OpenWin(ChapterConfigItem* chapter, int level, int real, ChapterConfigItem* next) {
    // The order matters: old screens and the old level go first, then a fresh level starts, and
    // only then are the fields replaced. Setting them before Start would leave them open to being
    // overwritten by the level that starts.
    ClearScreens();
    levels->StopGame();
    Start(Chapter(GameMode::Draw, 1), 0, 0.1);
    levels->CurrentChapter = chapter;
    levels->currentMode = chapter->Mode;
    // The first index is the place within the chapter, the second the place within the whole mode.
    // The Story cases show the difference: level 9 is 9 in the first chapter but 19 in the second.
    levels->levelIndex = level;
    levels->realLevelIndex = real;
    // The popup is given the chapter that follows, which may be null when there is none. Callers
    // that use the returned pointer check it for null first.
    return static_cast<WinPopup*>(CanvasManager::Push(GlobalInfo::WinPopup, {next, false}));
  }
  // For tests that go through the button itself; the others call OnNext directly, so that they can
  // choose the scale.
  static constexpr const char* kNext = "Panel/NewUnlockGroup/NewUnlock1/ButtonNext";
};

TEST_F(WinPopupTest, NextPaysTheLevelsCoinsAndLeadsOn) {
  ChapterConfigItem* draw1 = Chapter(GameMode::Draw, 0);  // 2 levels
  ChapterConfigItem* draw2 = Chapter(GameMode::Draw, 1);
  ChapterConfigItem* story1 = Chapter(GameMode::Story, 0);
  ChapterConfigItem* story2 = Chapter(GameMode::Story, 1);
  // One row per route out of the popup. An unlockBase of -1 means no floor was unlocked, 0 is the
  // first floor, which leads home, and 2 stands for a later floor, which does not change the
  // route.
  struct Case {
    const char* what;
    ChapterConfigItem* chapter;
    int level, real;
    ChapterConfigItem* next;
    int unlockBase;
    bool minigameShown, tryMode;
    // Multiplies the level's 5 coins: scale 1 pays 5 and scale 4 pays 20.
    int scale;
    int coins;
    const char* shown;             // the screen that follows
    // Only a Story win moves LevelManager on to the next chapter; after a Draw win it keeps the
    // old one even when the next chapter's info popup opens.
    ChapterConfigItem* current;    // LevelManager's chapter afterwards
    bool minigameOffered;
  } cases[] = {
      {"mid-chapter", draw1, 0, 0, draw2, -1, false, false, 1, 5, GlobalInfo::GameMenu, draw1, false},
      {"mid-chapter after a video", draw1, 0, 0, draw2, -1, false, false, 4, 20,
       GlobalInfo::GameMenu, draw1, false},
      {"a later floor unlocked", draw1, 0, 0, draw2, 2, false, false, 1, 5, GlobalInfo::GameMenu,
       draw1, false},
      {"try mode goes home", draw1, 0, 0, draw2, -1, false, true, 1, 5, GlobalInfo::HomeMenu, draw1,
       false},
      {"the first floor unlocked", draw1, 0, 0, draw2, 0, false, false, 1, 5, GlobalInfo::HomeMenu,
       draw1, false},
      {"the first floor, in the Story", story1, 3, 3, story2, 0, false, false, 1, 5,
       GlobalInfo::HomeMenu, story2, false},
      {"last level: the next chapter", draw1, 1, 1, draw2, -1, false, false, 1, 5,
       GlobalInfo::ModeInfoPopup, draw1, false},
      {"last Story level: the next chapter", story1, 9, 9, story2, -1, false, false, 4, 20,
       GlobalInfo::ModeInfoPopup, story2, false},
      {"last level, no next chapter", draw1, 1, 1, nullptr, -1, false, false, 1, 5,
       GlobalInfo::HomeMenu, draw1, false},
      {"late Story chapter: the minigame", story2, 9, 19, nullptr, -1, false, false, 1, 5,
       GlobalInfo::MinigameRockPopup, story2, true},
      {"late Story chapter, offered before", story2, 9, 19, nullptr, -1, true, false, 1, 5,
       GlobalInfo::HomeMenu, story2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WinPopup* win = OpenWin(c.chapter, c.level, c.real, c.next);
    ASSERT_NE(win, nullptr);
    // These are set once the popup is open, so OnNext has to read them when it is called and not
    // when the popup was pushed.
    levels->unlockBaseIndex = c.unlockBase;
    levels->isTryMode = c.tryMode;
    levels->minigamePushFromInGame = false;
    data->SetHasShowPopupMinigameInGame(c.minigameShown);
    const int before = data->Coin();
    win->OnNext(c.scale, c.scale == 1);
    EXPECT_EQ(data->Coin() - before, c.coins);
    EXPECT_TRUE(Shown(c.shown));
    EXPECT_EQ(levels->CurrentChapter, c.current);
    EXPECT_EQ(levels->minigamePushFromInGame, c.minigameOffered);
    // In every other row the win popup must be gone once the next screen is up.
    EXPECT_EQ(Shown(GlobalInfo::WinPopup), c.minigameOffered) << "it stays under the offer only";
    if (std::string(c.shown) == GlobalInfo::GameMenu) {
      // Staying in the chapter means the next level has started: after level 0 the index reads 1.
      EXPECT_EQ(levels->levelIndex, c.level + 1);
    }
    if (c.minigameOffered) {
      // Making the offer also marks it as made, and that mark is what sends the last row home
      // instead.
      EXPECT_TRUE(data->HasShowPopupMinigameInGame());
    }
  }
}

TEST_F(WinPopupTest, EachOpeningPaysOnceAndAnOverMinigameIsNotOffered) {
  ChapterConfigItem* story2 = Chapter(GameMode::Story, 1);
  WinPopup* win = OpenWin(story2, 9, 19, Chapter(GameMode::Draw, 0));
  data->SetHasShowPopupMinigameInGame(false);
  // Taken once for both calls to OnNext. The total has to end at 5; paying the second call as well
  // would make it 25.
  const int before = data->Coin();
  win->OnNext(1, true);
  ASSERT_TRUE(Shown(GlobalInfo::MinigameRockPopup));
  // The offer closed itself (its 48 hours are over); Next again goes on without paying.
  CanvasManager::Pop(GlobalInfo::MinigameRockPopup);
  win->OnNext(4, false);
  EXPECT_EQ(data->Coin() - before, 5);
  EXPECT_TRUE(Shown(GlobalInfo::ModeInfoPopup));

  // The event is over: no offer, straight on.
  data->UseMinigame(-10);
  data->SetHadUseMinigame(true);
  // Confirms the set-up, so that the missing offer below can be put down to the finished event.
  ASSERT_TRUE(LevelManager::IsFinishMiniGame());
  // With the mark cleared, an earlier offer cannot be the reason that none appears.
  data->SetHasShowPopupMinigameInGame(false);
  win = OpenWin(story2, 9, 19, nullptr);
  win->OnNext(1, true);
  EXPECT_FALSE(Shown(GlobalInfo::MinigameRockPopup));
  EXPECT_TRUE(Shown(GlobalInfo::HomeMenu));
}

TEST_F(WinPopupTest, ALevelLeftMeanwhileLeavesItNothingToDo) {
  OpenWin(Chapter(GameMode::Draw, 0), 0, 0, Chapter(GameMode::Draw, 1));
  levels->StopGame();  // its level ended while it was open
  const int before = data->Coin();
  // Drops what was logged while the popup was being opened, so a level start found later can only
  // come from the tap.
  t.log().Clear();
  Tap(GlobalInfo::WinPopup, kNext);
  EXPECT_EQ(data->Coin(), before);
  EXPECT_FALSE(Shown(GlobalInfo::WinPopup));
  EXPECT_FALSE(Shown(GlobalInfo::ModeInfoPopup));
  EXPECT_FALSE(t.log().Contains("level start:"));
}

TEST_F(WinPopupTest, TheVideoButtonPaysFourTimesTheCoinsOnlyAfterAVideo) {
  // The switch has to be off first, otherwise the video would count as watched at once.
  data->SetBlockReward(false);
  WinPopup* win = OpenWin(Chapter(GameMode::Draw, 0), 0, 0, nullptr);
  ASSERT_NE(win, nullptr);
  // No video ready: nothing is paid and the popup stays.
  const int before = data->Coin();
  Tap(GlobalInfo::WinPopup, "Panel/NewUnlockGroup/ButtonWatch");
  EXPECT_EQ(data->Coin(), before);
  EXPECT_TRUE(Shown(GlobalInfo::WinPopup));
  EXPECT_TRUE(Shown(GlobalInfo::NoRewardAdsPopup));
  // With the tester's switch the video pays at once: four times the coins, then on.
  CanvasManager::Pop(GlobalInfo::NoRewardAdsPopup);
  data->SetBlockReward(true);
  Tap(GlobalInfo::WinPopup, "Panel/NewUnlockGroup/ButtonWatch");
  // Measured from before the failed try, so 20 shows both that the try paid nothing and that it
  // did not use up the popup's single payment.
  EXPECT_EQ(data->Coin() - before, 20);
}

TEST_F(WinPopupTest, AWinCountsForTheMissionsItBelongsTo) {
  MissionManager* missions = MissionManager::I();
  struct Case {
    const char* what;
    ChapterConfigItem* chapter;
    NameMode nameMode;
    LevelState atStart;
    // Subtracted from the totals of both lists. With 1 the list is one level short and this win
    // completes it; with 0 it is already full.
    int finishedBefore;  // of the list's total - 1
    // The expected calls in order, each with its star index. The two gift missions carry -1
    // because their index is not compared.
    std::vector<std::pair<NameMission, int>> calls;
  } cases[] = {
      {"a new level of another mode", Chapter(GameMode::Draw, 0), NameMode::OtherMode,
       LevelState::Lock, 0, {{NameMission::SpecialGift, -1}, {NameMission::DailyGift, -1}}},
      {"Make its through", Chapter(GameMode::Draw, 1), NameMode::OtherMode, LevelState::Lock, 0,
       {{NameMission::SpecialGift, -1}, {NameMission::DailyGift, -1}, {NameMission::Tutorial, 0}}},
      {"Do the trick", Chapter(GameMode::EraseMaster, 1), NameMode::OtherMode, LevelState::Lock, 0,
       {{NameMission::SpecialGift, -1}, {NameMission::DailyGift, -1}, {NameMission::Tutorial, 1}}},
      {"Reveal summer", Chapter(GameMode::Xray, 2), NameMode::OtherMode, LevelState::Lock, 0,
       {{NameMission::SpecialGift, -1}, {NameMission::DailyGift, -1}, {NameMission::Tutorial, 2}}},
      {"the last new game of its list", Chapter(GameMode::Draw, 0), NameMode::NewGame,
       LevelState::Lock, 1, {{NameMission::SpecialGift, -1}, {NameMission::DailyGift, -1},
                             {NameMission::Master, 1}}},
      {"the last Story level", Chapter(GameMode::Story, 0), NameMode::Story, LevelState::Lock, 1,
       {{NameMission::SpecialGift, -1}, {NameMission::DailyGift, -1}, {NameMission::Master, 0}}},
      {"a replayed level", Chapter(GameMode::Story, 0), NameMode::Story, LevelState::Finish, 1,
       {{NameMission::SpecialGift, -1}, {NameMission::DailyGift, -1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OpenWin(Chapter(GameMode::Draw, 0), 0, 0, nullptr);
    // The opening made by OpenWin is only a way to get a level running. It is closed so that the
    // popup can open again with the fields below in place.
    CanvasManager::Pop(GlobalInfo::WinPopup);
    levels->CurrentChapter = c.chapter;
    levels->currentNameMode = c.nameMode;
    // The state the level had when it started decides whether the win is new: a level that was
    // already finished counts for the gifts but not for Master.
    levels->currentLevelHasFinish = c.atStart;
    levels->numberLevelFinishModeNewgame = GlobalInfo::numberLevelModeNewgame - c.finishedBefore;
    levels->numberLevelFinishModeStory = GlobalInfo::numberLevelModeStory - c.finishedBefore;
    missions->ClearCalls();
    CanvasManager::Push(GlobalInfo::WinPopup, {nullptr, false});
    EXPECT_TRUE(missions->calls().empty()) << "counted at the end of the frame";
    t.Step();
    std::vector<std::pair<NameMission, int>> got;
    for (const auto& call : missions->calls()) {
      EXPECT_EQ(call.amount, 1);
      // Replaces the star index of the gift missions with the -1 used in the table, so that one
      // comparison covers the whole list.
      got.emplace_back(call.name, call.name == NameMission::SpecialGift ||
                                          call.name == NameMission::DailyGift
                                      ? -1
                                      : call.indexStar);
    }
    EXPECT_EQ(got, c.calls);
  }
}

TEST_F(WinPopupTest, TheCheerAndItsTiltComeFromTheSeededSource) {
  // The count runs for the whole session and may already hold wins from other tests, so only the
  // difference is checked.
  const int wins = WinPopup::SessionWinCount();
  std::pair<int, int> drawn[2];
  for (auto& d : drawn) {
    // Seeded again before each opening, since the cheer and the tilt are drawn while the popup
    // opens. Seeding once would give the second opening later numbers from the same sequence.
    engine::Random::Seed(77);
    WinPopup* win = OpenWin(Chapter(GameMode::Draw, 0), 0, 0, nullptr);
    ASSERT_GE(win->WowNames.size(), 5u);
    // One index picks both the name and the colour, so the two lists have to be equally long.
    ASSERT_EQ(win->WowColors.size(), win->WowNames.size());
    d = {win->cheerIndex(), win->tilt()};
    EXPECT_GE(win->tilt(), -12);
    EXPECT_LE(win->tilt(), 11);
    EXPECT_FLOAT_EQ(win->EmoAnim->localRotation(), static_cast<float>(win->tilt()));
    const auto i = static_cast<size_t>(win->cheerIndex());
    EXPECT_EQ(win->EmoText->GetComponent<engine::ui::LocalizedText>()->term(), win->WowNames[i]);
    EXPECT_EQ(win->EmoText->color(), win->WowColors[i]);
    // The video button's label shows the amount it would pay, 4 times the level's 5 coins.
    EXPECT_EQ(win->TextCoinX4->text(), "20");
  }
  // Equal pairs mean that both draws depend on the seed alone.
  EXPECT_EQ(drawn[0], drawn[1]);
  EXPECT_EQ(WinPopup::SessionWinCount() - wins, 2);
}

}  // namespace
