// The daily reward popup over a returning player's home screen: the tiles' looks and values,
// the claim, the gift of days 3 and 7, and the ways out that pay nothing.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"
#include "game/data/game_data.h"
#include "game/meta/daily_reward_item.h"
#include "game/meta/daily_reward_popup.h"
#include "shell_test_support.h"

namespace {

using S = DailyRewardState;
using shelltest::CanvasManager;

// Each test writes a save, starts the game from it and works on the popup it pushes itself, so the
// day under test is fixed by the file and not by earlier play.
class DailyRewardPopupTest : public shelltest::ShellTest {
 protected:
  // A returning player on cycle day `day` (0-based), today's reward Ready, no coins.
  DailyRewardPopup* OpenOnDay(int day, S today = S::Ready) {
    WriteReturningPlayer([&](GameDataSave& d) {
      d.DailyRewardCurrentDay = day;
      d.DailyRewardDay = engine::Clock::Now().ToIsoDateString();
      // The seven days start as NextDay, then the days before today become Claimed and today gets
      // its own state. For day 2 that gives Claimed, Claimed, Ready and four times NextDay. The
      // index must lie between 0 and 6.
      d.DailyRewardUnlocks.assign(7, {S::NextDay});
      for (int i = 0; i < day; ++i) d.DailyRewardUnlocks[static_cast<size_t>(i)].State = S::Claimed;
      d.DailyRewardUnlocks[static_cast<size_t>(day)].State = today;
    });
    Open();
    // Null here means the game never got past loading, so the tests assert on the result before
    // using it.
    if (!StepPastLoading()) return nullptr;
    // Clears whatever popups the home screen opened by itself, so the one pushed next stands
    // alone.
    CanvasManager::PopAllLayer(ZelkFramework::eUILayer::Popup);
    return Push();
  }
  DailyRewardPopup* Push() {
    return dynamic_cast<DailyRewardPopup*>(CanvasManager::Push(GlobalInfo::DailyRewardPopup));
  }
  static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static bool Shown(engine::GameObject* o) { return o && o->activeInHierarchy(); }
  // Asks the log and not the screen stack, so a flight that has already ended still counts. It
  // also means one push stays true for the rest of the test.
  bool CoinFlightPushed() const {
    return t->log().Contains(std::string("screen pushed: ") + GlobalInfo::RewardCoinEffectPopup);
  }
};

TEST_F(DailyRewardPopupTest, DayOnePaysThirtySavesAtOnceAndHidesTheClaim) {
  DailyRewardPopup* popup = OpenOnDay(0);
  ASSERT_NE(popup, nullptr);
  DailyRewardItem* tile = popup->DailyRewardItems[0];
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->TexRewardValue->text(), "30");
  // Compares the localisation key, not the shown words, so the check does not depend on the
  // language.
  EXPECT_EQ(tile->TextDay->term(), "TXT_TODAY");
  EXPECT_EQ(popup->DailyRewardItems[1]->TextDay->term(), "TXT_DAY");
  EXPECT_FALSE(Shown(tile->ButtonClaimed.get()));
  ASSERT_TRUE(Shown(popup->ButtonClaim.get()));
  // Taken before the tap, so that a changed stamp afterwards can only come from the claim's own
  // save; no step is run in between that could autosave. Reading the record back then shows that
  // the file holds the new coins.
  const auto before = FileStamp(MainFile());

  EXPECT_TRUE(popup->ButtonClaim->Click());
  GameData* data = GameData::I();
  EXPECT_EQ(data->Coin(), 30);
  EXPECT_EQ(data->GetCurrentDayDailyRewardState(), S::Claimed);
  EXPECT_FALSE(Shown(popup->ButtonClaim.get()));
  EXPECT_TRUE(Shown(tile->ButtonClaimed.get()));
  EXPECT_TRUE(CoinFlightPushed());
  EXPECT_TRUE(t->log().Contains("daily reward: day 1 claimed, 30 coins"));
  EXPECT_NE(FileStamp(MainFile()), before) << "the claim is written at once";
  EXPECT_EQ(PlayerRecord(MainFile()).Coin, 30);
}

TEST_F(DailyRewardPopupTest, GiftDayOpensTheGiftThenPaysOnTheSecondTap) {
  DailyRewardPopup* popup = OpenOnDay(2);
  ASSERT_NE(popup, nullptr);
  GameData* data = GameData::I();
  EXPECT_TRUE(popup->ButtonClaim->Click());
  EXPECT_EQ(data->Coin(), 0) << "the first tap only opens the gift";
  EXPECT_TRUE(Shown(popup->panelGift.get()));
  EXPECT_FALSE(Shown(popup->ButtonClaim.get()));
  EXPECT_FALSE(Shown(popup->bgGiftValue.get()));
  // The gift opens in stages: by 0.9 seconds the value shows but the claim button is still away,
  // and by 1.4 seconds it is back for the tap that pays.
  t->StepSeconds(0.9);
  EXPECT_TRUE(Shown(popup->bgGiftValue.get()));
  EXPECT_EQ(popup->textGiftValue->text(), "90");
  EXPECT_FALSE(Shown(popup->ButtonClaim.get()));
  t->StepSeconds(0.5);
  ASSERT_TRUE(Shown(popup->ButtonClaim.get()));
  EXPECT_TRUE(popup->ButtonClaim->Click());
  EXPECT_EQ(data->Coin(), 90);
  EXPECT_EQ(data->GetCurrentDayDailyRewardState(), S::Claimed);
}

TEST_F(DailyRewardPopupTest, ClosingOrTheBackKeyPaysNothingAndAClaimedDayOffersNoClaim) {
  DailyRewardPopup* popup = OpenOnDay(6);
  ASSERT_NE(popup, nullptr);
  GameData* data = GameData::I();
  EXPECT_TRUE(popup->ButtonClaim->Click());  // the gift opens
  popup->ButtonClose->Click();
  EXPECT_FALSE(Shown(popup->gameObject()));
  EXPECT_EQ(data->Coin(), 0);
  // Waits longer than the gift's 1.4 seconds, so anything left running by the closed popup has had
  // time to act before it is opened again.
  t->StepSeconds(1.5);

  popup = Push();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->ClaimStep, 0) << "a reopened gift day starts its gift again";
  EXPECT_FALSE(Shown(popup->panelGift.get()));
  popup->HandleSafeChoice();
  EXPECT_FALSE(Shown(popup->gameObject())) << "the back key closes";
  EXPECT_EQ(data->GetCurrentDayDailyRewardState(), S::Ready);

  // Marks the day as claimed without paying, so the coins must still be 0 at the end; a coin there
  // could only come from the popup.
  data->SaveClaimDailyReward();
  popup = Push();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(Shown(popup->ButtonClaim.get()));
  EXPECT_TRUE(Shown(popup->DailyRewardItems[6]->ButtonClaimed.get()));
  EXPECT_FALSE(popup->ButtonClaim->Click()) << "a hidden button takes no tap";
  EXPECT_EQ(data->Coin(), 0);
}

}  // namespace
