// The in-level screen: paying for hints, the ad hint, the progress dots and the controls'
// reactions to the level's events.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/gameplay/free_hint_update.h"
#include "level_test_support.h"

namespace {

using leveltest::LevelTest;

class GameMenuTest : public LevelTest {
 protected:
  GameMenu* menu() const { return GameMenu::I(); }
  // Judged from the hint line's points rather than from pixels: no points means no hint, so this
  // can be read right after a tap without a rendered frame.
  bool HintShown() const { return !draw->hintLineRenderer->positions.empty(); }
};

// The rows share one purse, so their order matters. One free hint and 200 coins go in: the first
// row uses the free hint and leaves 200, the next two pay 100 each (200, 100, 0), and the last
// finds neither and must get the popup instead.
TEST_F(GameMenuTest, CoinHintSpendsAFreeHintThenCoinsThenAsksForCoins) {
  data->SetFreeHint(1);
  data->AddCoin(200);
  struct Step {
    int level;
    int freeAfter, coinsAfter;
    bool hint;
  } steps[] = {{0, 0, 200, true},
               {1, 0, 100, true},
               {0, 0, 0, true},  // exactly the price is enough
               {1, 0, 0, false}};
  for (const auto& s : steps) {
    levels->StopGame();
    Start(Chapter(GameMode::Draw, 1), s.level);
    // Pushed keeps a running total over the whole test, so each row compares with the count taken
    // before its own tap.
    int popups = Pushed(GlobalInfo::NotEnoughCoinPopup);
    TapControl(menu()->ButtonCoinHint.get());
    EXPECT_EQ(data->FreeHint(), s.freeAfter);
    EXPECT_EQ(data->Coin(), s.coinsAfter);
    EXPECT_EQ(HintShown(), s.hint);
    EXPECT_EQ(Pushed(GlobalInfo::NotEnoughCoinPopup) - popups, s.hint ? 0 : 1);
    if (s.hint) {
      EXPECT_FALSE(menu()->ButtonCoinHint->gameObject()->activeSelf()) << "one hint per level";
      EXPECT_FALSE(menu()->ButtonHint->gameObject()->activeSelf());
      EXPECT_TRUE(levels->isHintUsed);
    } else {
      PressPopupButton(GlobalInfo::NotEnoughCoinPopup);
    }
  }
  // Earlier entries are left unchecked. The last must be a hint, and the refused tap of the final
  // row must not have added another kind after it.
  ASSERT_FALSE(MissionManager::I()->calls().empty());
  EXPECT_EQ(MissionManager::I()->calls().back().name, NameMission::Hint);
}

TEST_F(GameMenuTest, BadgeShowsTheFreeHintsLeft) {
  data->SetFreeHint(3);
  data->AddCoin(500);
  Start(Chapter(GameMode::Draw, 1), 0);
  auto* badge = menu()->CoinHintBadge.get();
  badge->UpdateUI();
  EXPECT_TRUE(badge->freeObject->activeSelf());
  EXPECT_EQ(badge->freeRemain->text(), "Free\nx3");
  TapControl(menu()->ButtonCoinHint.get());
  // A free hint goes before coins, so the 500 stay whole. The label then reads x2 without a call
  // to UpdateUI, which shows that the tap itself refreshes the badge.
  EXPECT_EQ(data->Coin(), 500);
  EXPECT_EQ(badge->freeRemain->text(), "Free\nx2");
  data->SetFreeHint(0);
  badge->UpdateUI();
  EXPECT_FALSE(badge->freeObject->activeSelf());
  EXPECT_TRUE(badge->paidObject->activeSelf());
}

TEST_F(GameMenuTest, HintDuringABlockingTutorialIsFree) {
  Start(Chapter(GameMode::Draw, 1), 0);
  // Raised by hand on a level already in play. The player has no coins and no free hint, so a tap
  // that asked for payment would open the popup and show no line.
  TutorialManager::I()->IsTutorial = true;
  TapControl(menu()->ButtonCoinHint.get());
  EXPECT_TRUE(HintShown());
  EXPECT_EQ(data->Coin(), 0);
  EXPECT_EQ(Pushed(GlobalInfo::NotEnoughCoinPopup), 0);
}

TEST_F(GameMenuTest, AdHintWithoutAnAdGivesNothing) {
  Start(Chapter(GameMode::Draw, 1), 0);
  TapControl(menu()->ButtonHint.get());
  EXPECT_TRUE(t.log().Contains("ads: rewarded requested at game_play / hint: no ad ready"));
  EXPECT_TRUE(Shown(GlobalInfo::NoRewardAdsPopup));
  EXPECT_FALSE(HintShown());
  EXPECT_FALSE(levels->isPlaying) << "the notice holds the level";
  PressPopupButton(GlobalInfo::NoRewardAdsPopup);
  EXPECT_TRUE(levels->isPlaying);

  // The tester switch pays rewarded ads at once.
  data->SetBlockReward(true);
  // The same button on the same level works again because the refused ad gave no hint and so did
  // not use up the level's one hint.
  TapControl(menu()->ButtonHint.get());
  EXPECT_TRUE(HintShown());
  EXPECT_EQ(data->Coin(), 0);
}

TEST_F(GameMenuTest, AdHintDoesNothingDuringABlockingTutorial) {
  Start(Chapter(GameMode::Draw, 1), 0);
  TutorialManager::I()->IsTutorial = true;
  TapControl(menu()->ButtonHint.get());
  // A missing hint alone would prove little, since a request with no ad ready gives none either.
  // The log shows that the press ended before any ad was asked for.
  EXPECT_FALSE(t.log().Contains("ads: rewarded requested"));
  EXPECT_FALSE(HintShown());
}

TEST_F(GameMenuTest, TwoFingersMakeTheButtonsIgnoreThePress) {
  data->AddCoin(500);
  Start(Chapter(GameMode::Draw, 1), 0);
  // This touch stays down through the three taps below and is lifted only before the last one.
  t.TouchDown(Window({0, 3.5f, 0}), 1);
  t.Step();
  for (auto* b :
       {menu()->ButtonPause.get(), menu()->ButtonCoinHint.get(), menu()->ButtonHint.get()})
    TapControl(b);
  EXPECT_EQ(Pushed(GlobalInfo::PausePopup), 0);
  EXPECT_EQ(data->Coin(), 500);
  EXPECT_FALSE(t.log().Contains("ads: rewarded requested"));
  t.TouchUp(Window({0, 3.5f, 0}), 1);
  t.Step();
  // The same button opens its popup once the extra finger is up, so the zero above came from the
  // held touch and not from a dead button.
  TapControl(menu()->ButtonPause.get());
  EXPECT_EQ(Pushed(GlobalInfo::PausePopup), 1);
}

TEST_F(GameMenuTest, DotsShowTheWayToTheNextCoinReward) {
  struct Case {
    int progress;
    int done, current;
  } cases[] = {{0, 0, 0}, {3, 3, 3}, {8, 8, 8}, {9, 9, -1}};
  for (const auto& c : cases) {
    // Set before the start, so that the level opens with this progress. With 3, dots 0 to 2 take
    // the normal colour, dot 3 the selected one and the rest the coming-soon one. With 9, current
    // is -1 and matches no index, so no dot may look selected.
    data->SetCountLevelProgress(c.progress);
    levels->StopGame();
    Start(Chapter(GameMode::Draw, 1), 0, 0.05);
    for (int i = 0; i < GameMenu::kDotCount; ++i) {
      engine::Color want = i < c.done       ? menu()->DotNormalColor
                           : i == c.current ? menu()->DotSelectedColor
                                            : menu()->DotComingSoonColor;
      EXPECT_EQ(menu()->Dot[static_cast<size_t>(i)]->color(), want)
          << "progress " << c.progress << " dot " << i;
    }
  }
}

TEST_F(GameMenuTest, ControlsFollowTheLevel) {
  Start(Chapter(GameMode::Draw, 0), 0);  // teaches
  EXPECT_FALSE(menu()->ButtonCoinHint->gameObject()->activeSelf())
      << "no hints while a level teaches";
  EXPECT_EQ(menu()->TextDescription->text(), "Draw the missing handle");
  EXPECT_TRUE(menu()->BgDescription->activeSelf());
  menu()->TextLevelName->Refresh();
  EXPECT_EQ(menu()->TextLevelName->GetComponent<engine::ui::Text>()->text(), "Level 1");

  levels->StopGame();
  Start(Chapter(GameMode::Draw, 1), 1);
  EXPECT_TRUE(menu()->ButtonCoinHint->gameObject()->activeSelf());
  EXPECT_TRUE(menu()->ButtonPause->gameObject()->activeSelf());
  EXPECT_FALSE(menu()->BlockUi->activeSelf());
  TraceHint();
  // A short step, so the controls are checked soon after the win and before the popup is waited
  // for.
  t.StepSeconds(0.1);
  EXPECT_FALSE(menu()->ButtonPause->gameObject()->activeSelf());
  EXPECT_FALSE(menu()->ButtonCoinHint->gameObject()->activeSelf());
  EXPECT_FALSE(menu()->BgDescription->activeSelf());
  EXPECT_TRUE(menu()->BlockUi->activeSelf());
}

}  // namespace
