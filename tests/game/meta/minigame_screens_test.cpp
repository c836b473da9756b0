// The minigame's screens on the game's screen stack, with the duel's world beside the level
// world: the entry popup's window and ways out, the duel's screen (level label and dots, pick
// blockers, settings), and the level-lost and reward popups' ways out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/utility/utility.h"
#include "game/meta/minigame/game_menu_minigame.h"
#include "game/meta/minigame/minigame_rock_controller.h"
#include "game/meta/minigame/minigame_rock_lose_popup.h"
#include "game/meta/minigame/minigame_rock_popup.h"
#include "game/meta/minigame/minigame_rules.h"
#include "game/meta/minigame/minigame_world.h"
#include "game/shell/popups/popup_test_support.h"

namespace {

using ZelkFramework::CanvasManager;
using ZelkFramework::Utility;

// Adds the duel's world to the popup fixture. The tests then work through the same levels, data
// and screen stack, so a test that loops over cases has to clear or reopen the screens itself.
class MinigameScreensTest : public popuptest::PopupTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, since the lines after it use its levels and data. The win count
    // is static and would otherwise carry over from an earlier test, and the last two lines leave
    // no screen open and no level running.
    PopupTest::SetUp();
    controller = BuildMinigameWorld(levels);
    data->SetBlockReward(true);
    GameData::minigameWonSinceClaim = 0;
    ClearScreens();
    levels->StopGame();
  }

  // The duel as the entry popup's play opens it, at the saved level.
  GameMenuMinigame* EnterDuel() {
    levels->StopGameAfterMinigame();
    // The screen is pushed before the level starts, and the short step lets both settle before a
    // test looks at them. The result is null if the push gives no such screen, so callers that use
    // the menu assert on it first.
    auto* menu = dynamic_cast<GameMenuMinigame*>(CanvasManager::Push(GlobalInfo::GameMenuMinigame));
    levels->StartMiniGame(data->IndexLevelMinigameCurrent());
    t.StepSeconds(0.1);
    return menu;
  }
  // A missing screen, object or text comes back as a message in angle brackets, not as a crash, so
  // the failed comparison itself says which link was absent.
  std::string TextAt(const std::string& identifier, const std::string& path) const {
    auto* screen = CanvasManager::IsSpecificUIShown(identifier);
    if (!screen) return "<" + identifier + " not shown>";
    auto* go = screen->gameObject()->Find(path);
    auto* text = go ? go->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : "<no text at " + path + ">";
  }
  // Counts parents as well: an object that is switched on under a hidden parent is not active
  // here. A null reference is simply not active.
  static bool Active(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeInHierarchy();
  }

  MinigameRockController* controller = nullptr;
};

TEST_F(MinigameScreensTest, TheEntryPopupStartsTheWindowOnceCountsItDownAndClosesAtItsEnd) {
  // Opened by a level's win, before the home screen's card ever offered the duel.
  ASSERT_FALSE(data->HadUseMinigame());
  CanvasManager::Push(GlobalInfo::MinigameRockPopup);
  t.Step();
  EXPECT_TRUE(data->HadUseMinigame());
  // The window is 48 hours from the moment the popup opens. The two seconds of tolerance cover the
  // time that passes before the check.
  const double window = data->NextMinigame().SecondsSince(Utility::GetCurrentTime());
  EXPECT_NEAR(window, 48 * 3600, 2);
  // Matches only the beginning of the printed end time, so the check holds whatever the exact
  // moment is.
  EXPECT_EQ(t.log().Count(spdlog::level::info, "minigame: window open until 20"), 1);

  // A second opening keeps the window it has.
  data->SetNextMinigame(Utility::GetCurrentTime().AddSeconds(5399.9));
  CanvasManager::Pop(GlobalInfo::MinigameRockPopup);
  CanvasManager::Push(GlobalInfo::MinigameRockPopup);
  t.Step();
  // The remaining time is rounded up to whole seconds: slightly less than 5399.9 seconds still
  // reads as 5400. It also proves that reopening did not start a new 48 hours, as that would show
  // a far longer time.
  EXPECT_EQ(TextAt(GlobalInfo::MinigameRockPopup, "Panel/Countdown/Text"),
            "Ends in " + Utility::TimeFormat(5400));

  data->SetNextMinigame(Utility::GetCurrentTime());
  t.Step();
  EXPECT_FALSE(Shown(GlobalInfo::MinigameRockPopup));
}

TEST_F(MinigameScreensTest, TheEntryPopupsCloseLeadsBackToWhereItWasOpenedFrom) {
  struct Case {
    const char* name;
    bool fromLevel;
    bool nextChapter;
    const char* shownAfter;
  };
  const std::vector<Case> cases = {
      {"home", false, false, GlobalInfo::HomeMenu},
      {"a level, no next chapter", true, false, GlobalInfo::HomeMenu},
      {"a level with a next chapter", true, true, GlobalInfo::ModeInfoPopup},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The two origins need different ground: a level that is really running, or the home screen.
    // The popup must tell them apart by itself, since the push is the same for both.
    if (c.fromLevel) {
      ClearScreens();
      Start(Chapter(GameMode::Draw, 1), 0);
    } else {
      OpenHome();
    }
    levels->nextChapter = c.nextChapter ? Chapter(GameMode::Draw, 0) : nullptr;
    CanvasManager::Push(GlobalInfo::MinigameRockPopup);
    Tap(GlobalInfo::MinigameRockPopup, "Panel/ButtonClose");
    t.Step();
    EXPECT_FALSE(Shown(GlobalInfo::MinigameRockPopup));
    EXPECT_TRUE(Shown(c.shownAfter));
    // Going home from a level has to end that level too. The next-chapter case is left out, as
    // nothing is claimed about the level there.
    if (c.fromLevel && !c.nextChapter) {
      EXPECT_FALSE(levels->isPlaying);
    }
  }
}

TEST_F(MinigameScreensTest, PlayEntersTheDuelAtTheSavedLevel) {
  OpenHome();
  // The saved index counts from 0 while the log and the labels count from 1, so index 1 is
  // reported as level 2.
  data->SetIndexLevelMinigameCurrent(1);
  CanvasManager::Push(GlobalInfo::MinigameRockPopup);
  Tap(GlobalInfo::MinigameRockPopup, "Panel/ButtonPlay");
  t.StepSeconds(0.1);
  EXPECT_TRUE(Shown(GlobalInfo::GameMenuMinigame));
  EXPECT_FALSE(Shown(GlobalInfo::HomeMenu));
  EXPECT_FALSE(Shown(GlobalInfo::MinigameRockPopup));
  EXPECT_TRUE(levels->inMinigame);
  EXPECT_TRUE(controller->gameObject()->activeInHierarchy());
  EXPECT_EQ(controller->indexLevel, 1);
  EXPECT_EQ(t.log().Count(spdlog::level::info, "minigame start: level 2"), 1);
}

TEST_F(MinigameScreensTest, TheLevelLabelAndDotsFollowTheCurrentLevel) {
  struct Case {
    int current;
    const char* label;
    // Normal, selected, coming soon or unchanged ("-"), for each dot.
    const char* looks;
  };
  const std::vector<Case> cases = {
      {0, "Level 1", "SC-"}, {1, "Level 2", "NS-"}, {2, "Level 3", "NN-"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ClearScreens();
    data->SetIndexLevelMinigameCurrent(c.current);
    auto* menu = EnterDuel();
    ASSERT_NE(menu, nullptr);
    // A colour that is none of the menu's own, painted on after the duel has opened. UpdateDot
    // must then repaint the dots it decides on, and a dot marked "-" proves it was skipped by
    // still holding this colour.
    const engine::Color unchanged{0.1f, 0.2f, 0.3f, 1};
    for (auto& dot : menu->Dot) dot->SetColor(unchanged);
    menu->UpdateDot();
    EXPECT_EQ(TextAt(GlobalInfo::GameMenuMinigame, "Top/TextLevel"), c.label);
    // One letter for each dot, read by position: for the second level, "NS-" means normal,
    // selected, untouched.
    for (size_t i = 0; i < 3; ++i) {
      const engine::Color want = c.looks[i] == 'N'   ? menu->DotNormalColor
                                 : c.looks[i] == 'S' ? menu->DotSelectedColor
                                 : c.looks[i] == 'C' ? menu->DotComingSoonColor
                                                     : unchanged;
      EXPECT_EQ(menu->Dot[i]->color(), want) << "dot " << i;
    }
  }
}

TEST_F(MinigameScreensTest, APickBlocksTheScreenUntilTheTurnEndsAndAWonTurnLeavesTheDragFree) {
  auto* menu = EnterDuel();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->userHasBoy, controller->userHasBoy);
  // Exactly one of the two thinking marks shows, on the player's own side.
  EXPECT_EQ(Active(menu->mindBoyOut), menu->userHasBoy);
  EXPECT_EQ(Active(menu->mindGirlOut), !menu->userHasBoy);
  // The opponent's pick is known: the player's pick beats it.
  const ResultCharMiniGame opponent =
      controller->userHasBoy ? controller->resultGirl : controller->resultBoy;
  const ResultCharMiniGame winning = minigame::PickThatBeats(opponent);
  // The hand's enum value is used as the index into arrayItems, so the items on the screen must be
  // in the enum's order; otherwise this would tap another hand and the turn might not be won.
  TapControl(menu->arrayItems[static_cast<size_t>(winning)].get());
  t.Step();
  EXPECT_TRUE(Active(menu->lockUI));
  EXPECT_TRUE(Active(menu->lockUIFull));
  EXPECT_TRUE(Active(menu->arrayItems[static_cast<size_t>(winning)]->chooseObject));
  // Long enough for the turn to finish and its result to be applied. After a win by the player
  // only the full blocker lifts, as in the unlock table of the rules tests.
  t.StepSeconds(1.6);
  // The controls stay blocked until a piece comes off; the pieces are free to drag.
  EXPECT_TRUE(Active(menu->lockUI));
  EXPECT_FALSE(Active(menu->lockUIFull));
  // The side asked for is the opponent's, because the loser's clothes are the ones to drag.
  EXPECT_TRUE(controller->ItemOf(!controller->userHasBoy)->gameObject()->activeInHierarchy());
}

TEST_F(MinigameScreensTest, SettingsOpenThePausePopupOnlyUnderOneFinger) {
  auto* menu = EnterDuel();
  ASSERT_NE(menu, nullptr);
  engine::Input::InjectTouchDown(1, {20, 20});
  engine::Input::InjectTouchDown(2, {270, 400});
  t.Step();
  // Called directly while both fingers are held down, so the handler itself has to refuse. A tap
  // through the interface would bring a touch of its own.
  menu->OnClickSetting();
  t.Step();
  EXPECT_FALSE(Shown(GlobalInfo::PausePopup));
  // Both fingers are lifted and a step passes before the real tap, so that it is the only touch
  // when the button answers.
  engine::Input::InjectTouchUp(1, {20, 20});
  engine::Input::InjectTouchUp(2, {270, 400});
  t.Step();
  TapControl(menu->buttonSetting.get());
  t.Step();
  EXPECT_TRUE(Shown(GlobalInfo::PausePopup));
}

TEST_F(MinigameScreensTest, TheLosePopupLeftAloneLeadsOutAfterFiveSeconds) {
  struct Case {
    const char* name;
    int pending;
    bool fromLevel;
    bool nextChapter;
    const char* shownAfter;
  };
  const std::vector<Case> cases = {
      {"coins pending", 100, false, false, GlobalInfo::RewardCloseMiniGamePopup},
      {"nothing pending, no next chapter", 0, true, false, GlobalInfo::HomeMenu},
      {"nothing pending, a next chapter", 0, true, true, GlobalInfo::ModeInfoPopup},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearScreens();
    EnterDuel();
    // Set after the duel has started and before the popup opens: pending coins, origin and next
    // chapter are what choose the way out when time runs out.
    data->SetAmountCoinMinigame(c.pending);
    levels->minigamePushFromInGame = c.fromLevel;
    levels->nextChapter = c.nextChapter ? Chapter(GameMode::Draw, 0) : nullptr;
    CanvasManager::Push(GlobalInfo::MinigameRockLosePopup);
    // With about 0.2 of the five seconds left the popup is still up and its label, rounded up,
    // reads 1. The next 0.4 seconds carry it past the end.
    t.StepSeconds(4.8);
    EXPECT_TRUE(Shown(GlobalInfo::MinigameRockLosePopup));
    EXPECT_EQ(TextAt(GlobalInfo::MinigameRockLosePopup, "Panel/Countdown/Text"),
              "1<size=63>s</size>");
    t.StepSeconds(0.4);
    EXPECT_FALSE(Shown(GlobalInfo::MinigameRockLosePopup));
    EXPECT_TRUE(Shown(c.shownAfter));
    // Only the way home leaves the minigame at once. Under the reward popup and the next-chapter
    // popup the player still counts as being in it.
    EXPECT_EQ(levels->inMinigame, c.shownAfter != GlobalInfo::HomeMenu);
  }
  // Counted over all the cases together: one of the three goes home, so exactly one such line is
  // expected.
  EXPECT_EQ(t.log().Count(spdlog::level::info, "minigame: left for HomeMenuV2"), 1);
}

TEST_F(MinigameScreensTest, BackgroundTapsShortenTheLoseCountdownAndReplayRestartsTheLevel) {
  EnterDuel();
  levels->minigamePushFromInGame = false;
  CanvasManager::Push(GlobalInfo::MinigameRockLosePopup);
  t.StepSeconds(0.3);
  // Beside the panel, on the popup's background.
  for (int i = 0; i < 3; ++i) ui.TapScreen({20, 20});
  // Three taps take about three of the five seconds away, leaving about two. At 1.5 seconds the
  // popup must still be there, and at 2.1 it must have gone.
  t.StepSeconds(1.2);
  EXPECT_TRUE(Shown(GlobalInfo::MinigameRockLosePopup));
  t.StepSeconds(0.6);
  EXPECT_FALSE(Shown(GlobalInfo::MinigameRockLosePopup));
  EXPECT_TRUE(Shown(GlobalInfo::HomeMenu));

  ClearScreens();
  data->SetIndexLevelMinigameCurrent(2);
  EnterDuel();
  // Taken after entering the duel, which logs a start of its own, so the replay must add exactly
  // one more.
  const int starts = t.log().Count(spdlog::level::info, "minigame start: level 3");
  CanvasManager::Push(GlobalInfo::MinigameRockLosePopup);
  Tap(GlobalInfo::MinigameRockLosePopup, "Panel/ButtonRePlay");
  // Longer than the whole countdown: had the replay left it running, the duel would have been
  // closed by now.
  t.StepSeconds(6);
  EXPECT_FALSE(Shown(GlobalInfo::MinigameRockLosePopup));
  EXPECT_TRUE(Shown(GlobalInfo::GameMenuMinigame));
  EXPECT_EQ(t.log().Count(spdlog::level::info, "minigame start: level 3"), starts + 1);
}

TEST_F(MinigameScreensTest, TheWinPopupOnlyShowsThePendingRewardsAndTheClaimPaysThemOnce) {
  EnterDuel();
  levels->minigamePushFromInGame = false;
  data->SetCoin(30);
  data->SetFreeHint(1);
  data->SetAmountCoinMinigame(100);
  data->SetAmountHintMinigame(2);
  // The win popup is opened twice on purpose. If opening it paid or added to the pending rewards,
  // the amounts checked below would no longer be 100 and 2.
  for (int i = 0; i < 2; ++i) {
    CanvasManager::Pop(GlobalInfo::MinigameRockWinPopup);
    CanvasManager::Push(GlobalInfo::MinigameRockWinPopup);
    t.Step();
  }
  EXPECT_EQ(TextAt(GlobalInfo::MinigameRockWinPopup, "Panel/Rewards/Coin/Amount"), "100");
  EXPECT_EQ(TextAt(GlobalInfo::MinigameRockWinPopup, "Panel/Rewards/Hint/Amount"), "2");
  EXPECT_EQ(data->AmountCoinMinigame(), 100);

  // This claim pays nothing yet; it leads to the reward popup, whose own claim moves the amounts
  // to the player: 30 + 100 coins and 1 + 2 hints.
  Tap(GlobalInfo::MinigameRockWinPopup, "Panel/ButtonClaim");
  t.Step();
  ASSERT_TRUE(Shown(GlobalInfo::RewardCloseMiniGamePopup));
  EXPECT_EQ(TextAt(GlobalInfo::RewardCloseMiniGamePopup, "Panel/Rewards/Coin/Amount"), "100");
  Tap(GlobalInfo::RewardCloseMiniGamePopup, "Panel/ButtonClaim");
  t.Step();
  EXPECT_EQ(data->Coin(), 130);
  EXPECT_EQ(data->FreeHint(), 3);
  // Clearing the pending amounts is what keeps a second claim from paying again. The win count
  // must go back to 0 as well, since the next win's amounts are worked out from it.
  EXPECT_EQ(data->AmountCoinMinigame(), 0);
  EXPECT_EQ(data->AmountHintMinigame(), 0);
  EXPECT_EQ(LevelManager::numberLevelPlayMinigame, 0);
  EXPECT_TRUE(Shown(GlobalInfo::HomeMenu));
  EXPECT_FALSE(levels->inMinigame);
  EXPECT_EQ(t.log().Count(spdlog::level::info, "minigame reward claimed: +100 coins, +2 hints"), 1);
}

}  // namespace
