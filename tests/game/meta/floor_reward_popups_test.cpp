// The booster and double-coin popups over the floor screen: the countdown read from the clock,
// the two rewards through the popups' watch buttons (the tester switch pays at once), the
// top bar's count-up, the coin icon per language and a floor the house does not have.
#include "game/meta/floor_reward_popups.h"

#include "engine/core/clock.h"
#include "engine/locale/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "floor_screen_support.h"
#include "game/meta/floor_coin_rules.h"
#include "game/meta/floor_screen_rules.h"
#include "game/meta/floor_top_bar.h"
#include "support/analytics_watch.h"

namespace floortest {
namespace {

class FloorRewardPopupsTest : public FloorScreenTest {
 protected:
  // The floor's controller is the popup's only argument. One frame is stepped so that the groups
  // and the countdown are filled in before a test reads them.
  FloorRewardPopup* OpenPopup(const char* id, FloorController* floor) {
    auto* popup = dynamic_cast<FloorRewardPopup*>(CanvasManager::Push(id, {floor}));
    t.Step();
    return popup;
  }
  // Game time and the clock move on together.
  void Run(double seconds) {
    // Goes in quarter seconds so that the popup sees the clock advance gradually, as in play;
    // Run(1) makes four rounds. The small tolerance keeps a rounding error from adding a fifth.
    for (double done = 0; done < seconds - 1e-9; done += 0.25) {
      // The clock moves first, so the frames stepped next already read the new time.
      engine::Clock::Advance(0.25);
      t.StepSeconds(0.25);
    }
  }
  // The fraction is multiplied into ticks before the cast, so ends such as 2.1 s from now keep
  // their tenth.
  static engine::DateTime In(double seconds) {
    return engine::DateTime::FromFileTimeUtc(
        FloorData::NowFileTime() + static_cast<int64_t>(seconds * floor_rules::kTicksPerSecond));
  }
};

TEST_F(FloorRewardPopupsTest, TheCountdownReadsTheClockAndShowsZeroForASecondBeforeTheOffer) {
  Own(0, {0});
  FloorController* floor = Open()->GetFloorController(0);
  struct Case {
    const char* popup;
    bool booster;
  } cases[] = {{GlobalInfo::BoosterPopup, true}, {GlobalInfo::X2CoinPopup, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.popup);
    // The same steps run on both popups; only the saved time they read differs.
    auto setEnd = [&](double seconds) {
      if (c.booster)
        floors->SetBoosterTime(0, In(seconds));
      else
        floors->SetX2CoinsTime(0, In(seconds));
    };
    // Half a second short of the full window: the text drops the fraction, so 1799.5 s reads
    // 00:29:59.
    setEnd(1799.5);
    FloorRewardPopup* popup = OpenPopup(c.popup, floor);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->activeGroup->activeSelf());
    EXPECT_FALSE(popup->deActiveGroup->activeSelf()) << "no offer while it runs";
    EXPECT_EQ(popup->textCountdown->text(), "00:29:59");
    if (c.booster) {
      t.StepSeconds(0.5);  // popped in
      Shot("floor_booster_popup.png");
    }
    // A saved end far ahead (a clock set back) never shows more than the half hour.
    if (c.booster)
      floors->Data.floors[0].boosterTime = In(5 * 3600).ToFileTime();
    else
      floors->Data.floors[0].x2CoinTime = In(5 * 3600).ToFileTime();
    // The far end was written straight into the saved data, past the setter, so the limit has to
    // hold where the countdown reads it.
    Run(1);
    EXPECT_EQ(popup->textCountdown->text(), "00:30:00");
    // The end moved (the clock read again): two seconds left.
    setEnd(2.1);
    // From 2.1 s the three runs leave about 1.1, 0.1 and -0.9 s, which read as one, zero and over.
    // The extra tenth keeps the readings off the exact second.
    Run(1);
    EXPECT_EQ(popup->textCountdown->text(), "00:00:01");
    Run(1);
    EXPECT_EQ(popup->textCountdown->text(), "00:00:00");
    EXPECT_TRUE(popup->activeGroup->activeSelf()) << "00:00:00 stays a second";
    Run(1);
    EXPECT_FALSE(popup->activeGroup->activeSelf());
    EXPECT_TRUE(popup->deActiveGroup->activeSelf()) << "the offer is back";
    popup->Pop();
    // Lets the popup finish closing before the next case pushes another.
    t.StepSeconds(0.5);
  }
}

TEST_F(FloorRewardPopupsTest, TheBoosterDoublesTheRateAndTheCoinTimerEndsIt) {
  Own(0, {0});
  data->SetBlockReward(true);
  FloorController* floor = Open()->GetFloorController(0);
  FloorTopBar* bar = floor->floorTopBar.get();
  // The single rate is kept from the floor's data, so both texts below are compared with the same
  // number, with and without the booster.
  const double rate = floors->Data.floors[0].coinSpeed;
  // Set up before the watch button is pressed, so that the event falls within its count.
  testsupport::AnalyticsWatch events;
  FloorRewardPopup* popup = OpenPopup(GlobalInfo::BoosterPopup, floor);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->deActiveGroup->activeSelf());
  popup->buttonWatch->onClick.Invoke();
  t.StepSeconds(0.5);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(GlobalInfo::BoosterPopup), nullptr);
  EXPECT_TRUE(timer->isBoosterTime[0]);
  EXPECT_EQ(bar->textCoinSpeed->text(), floor_screen::RateText(rate, true));
  EXPECT_TRUE(bar->upSpeedParticle->activeSelf());
  // The extra second of frames shows that the event goes out once and not again while the booster
  // runs.
  t.StepSeconds(1);
  EXPECT_EQ(events.Count("BASE_BOOSTER"), 1);
  // Opened again, it counts down; half an hour later the bar is back to the single rate
  // without the popup.
  popup = OpenPopup(GlobalInfo::BoosterPopup, floor);
  EXPECT_TRUE(popup->activeGroup->activeSelf());
  popup->Pop();
  // One second past the 1800 s window. Only the clock jumps; the half second after it gives the
  // timer frames in which to notice.
  engine::Clock::Advance(1801);
  t.StepSeconds(0.5);
  EXPECT_FALSE(timer->isBoosterTime[0]);
  EXPECT_EQ(bar->textCoinSpeed->text(), floor_screen::RateText(rate, false));
  EXPECT_FALSE(bar->upSpeedParticle->activeSelf());
}

// The pool is doubled at once and the bar's number follows later: it waits 1.2 s, counts from 7 to
// 14, and only then are the coins claimed. The checks fall at about 1.0, 1.45 and 1.95 s after the
// press.
TEST_F(FloorRewardPopupsTest, DoubleCoinsCountsOnlyTheNumberUpAndClaimsThePool) {
  Own(0, {0});
  data->SetBlockReward(true);
  FloorController* floor = Open()->GetFloorController(0);
  FloorTopBar* bar = floor->floorTopBar.get();
  // The fraction is there on purpose: 7.4 is cut to 7 before doubling, which gives 14.
  timer->SetNumCoin(0, 7.4);
  // Kept so that the claim is checked as a difference, whatever the save starts with.
  const int32_t coins = data->Coin();
  FloorRewardPopup* popup = OpenPopup(GlobalInfo::X2CoinPopup, floor);
  ASSERT_NE(popup, nullptr);
  popup->buttonWatch->onClick.Invoke();
  EXPECT_EQ(timer->GetNumCoins(0), 14) << "the pool holds the doubled coins at once";
  t.StepSeconds(1.0);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(GlobalInfo::X2CoinPopup), nullptr);
  EXPECT_EQ(bar->textFloorCoin->text(), "7") << "the number waits 1.2 s";
  EXPECT_TRUE(bar->claimParticle->activeSelf());
  t.StepSeconds(0.45);
  const int shown = std::stoi(bar->textFloorCoin->text());
  EXPECT_GT(shown, 7);
  EXPECT_LT(shown, 14) << "the per-frame text shows the count-up";
  EXPECT_TRUE(bar->IsCountingUp());
  t.StepSeconds(0.5);
  EXPECT_FALSE(bar->IsCountingUp());
  EXPECT_EQ(timer->GetNumCoins(0), 0) << "claimed at the end";
  EXPECT_EQ(data->Coin(), coins + 14);
  EXPECT_TRUE(floors->IsX2CoinsTime(0));
  popup = OpenPopup(GlobalInfo::X2CoinPopup, floor);
  EXPECT_TRUE(popup->activeGroup->activeSelf()) << "the offer rests half an hour";
  popup->Pop();
  t.StepSeconds(0.5);

  // The screen closing during the count-up loses nothing: the pool holds the coins.
  floors->Data.floors[0].x2CoinTime = 0;
  // With the saved window cleared the offer is open again, and 3 coins double to 6. Stopping at
  // 1.3 s closes the screen just after the count-up starts, before the claim, so the 6 must still
  // be in the pool.
  timer->SetNumCoin(0, 3);
  popup = OpenPopup(GlobalInfo::X2CoinPopup, floor);
  popup->buttonWatch->onClick.Invoke();
  t.StepSeconds(1.3);
  CanvasManager::PopAllLayer(ZelkFramework::eUILayer::Menu);
  t.StepSeconds(1);
  EXPECT_EQ(timer->GetNumCoins(0), 6);
  EXPECT_FALSE(bar->IsCountingUp());
}

// Korean stands for the languages without a position of their own: the icon has to stay where it
// was.
TEST_F(FloorRewardPopupsTest, TheCoinIconIsPlacedForEnglishAndJapaneseOnly) {
  Own(0, {0});
  FloorController* floor = Open()->GetFloorController(0);
  struct Case {
    const char* popup;
    const char* language;
    engine::Vec2 at;
  } cases[] = {
      {GlobalInfo::BoosterPopup, "en", {-169, 30.2f}}, {GlobalInfo::BoosterPopup, "ja", {-93, -25}},
      {GlobalInfo::X2CoinPopup, "en", {-116, 30.2f}},  {GlobalInfo::X2CoinPopup, "ja", {-123, -25}},
      {GlobalInfo::BoosterPopup, "ko", {-1, -1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.popup) + " " + c.language);
    engine::Localization::SetTable(c.language, {});
    // The popup is fetched before the push so that its icon can be moved first. The position (-1,
    // -1) is none of the placed ones, so a popup that leaves the icon alone can be told from one
    // that places it.
    auto* popup = dynamic_cast<FloorRewardPopup*>(CanvasManager::GetMenu(c.popup, true));
    ASSERT_NE(popup, nullptr);
    popup->rectTranformCoin->SetAnchoredPosition({-1, -1});  // where its author put it
    CanvasManager::Push(c.popup, {floor});
    t.Step();
    EXPECT_EQ(popup->rectTranformCoin->anchoredPosition().x, c.at.x);
    EXPECT_EQ(popup->rectTranformCoin->anchoredPosition().y, c.at.y);
    popup->Pop();
    t.StepSeconds(0.5);
  }
  // The language is set through static calls and would otherwise carry over into later tests.
  engine::Localization::SetLanguage("en");
}

// The tester switch is on, so a reward wrongly given would be paid at once and show in the change
// count.
TEST_F(FloorRewardPopupsTest, AFloorTheHouseDoesNotHaveClosesThePopupAndChangesNothing) {
  Own(0, {0});
  Open();
  data->SetBlockReward(true);
  const uint64_t changes = floors->ChangeCount();
  for (const char* id : {GlobalInfo::BoosterPopup, GlobalInfo::X2CoinPopup}) {
    // Here the argument is a plain floor number instead of a controller, and the house has no
    // floor 42.
    CanvasManager::Push(id, {42});
    t.Step();
    EXPECT_EQ(CanvasManager::IsSpecificUIShown(id), nullptr) << id;
    // The cast keeps the argument's type a FloorController pointer, so this tests a null
    // controller and not an argument of another type.
    CanvasManager::Push(id, {static_cast<FloorController*>(nullptr)});
    t.Step();
    EXPECT_EQ(CanvasManager::IsSpecificUIShown(id), nullptr) << id;
  }
  EXPECT_TRUE(t.log().Contains("floor rewards: floor 42 is not configured; the popup closes"));
  EXPECT_EQ(floors->ChangeCount(), changes);
}

}  // namespace
}  // namespace floortest
