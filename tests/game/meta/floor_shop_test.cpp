// The floor shop over the shipped house: what a tab lists, the rows' themes as the coins
// change, the view's edges, the highlight timeline, the one hand, the focus, coin and video
// buys (a row reused before the video's reward), and the shop button's tab. Its rules first.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/sdk/test_ad_network.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "floor_screen_support.h"
#include "game/meta/floor_shop_item.h"
#include "game/meta/floor_shop_popup.h"
#include "game/meta/floor_shop_rules.h"
#include "services/ads/game_ads.h"
#include "support/analytics_watch.h"

namespace floortest {
namespace {

// Fills only what the listing rules look at; all other fields keep their defaults.
FloorItemConfig Object(int id, UnlockType type, bool separate = false) {
  FloorItemConfig c;
  c.id = id;
  c.unlockType = type;
  c.isSeparate = separate;
  return c;
}

// The rules are checked as plain functions without a scene. Of the five objects, 1 is not for
// sale, 3 is part of the room and 4 is owned by the given test, which leaves 0 and 2 in their
// order.
TEST(FloorShopRules, TabsThemesViewAndFocus) {
  const std::vector<FloorItemConfig> objects = {
      Object(0, UnlockType::Coin), Object(1, UnlockType::None), Object(2, UnlockType::Ads),
      Object(3, UnlockType::Coin, true), Object(4, UnlockType::Coin)};
  const auto listed =
      floor_shop::Listed(objects, [](const FloorItemConfig& c) { return c.id == 4; });
  // Has to stop the test on failure, because the next lines index the list.
  ASSERT_EQ(listed.size(), 2u) << "not for sale, part of the room and owned are left out";
  EXPECT_EQ(listed[0]->id, 0);
  EXPECT_EQ(listed[1]->id, 2);

  // A coin row is affordable from its exact price on: 50 coins for 50 give theme 0, and 49 give
  // theme 2. An ad row keeps theme 1 and may be highlighted whatever price it carries.
  struct Theme {
    UnlockType type;
    int price, coins, theme;
    bool highlight;
  } themes[] = {{UnlockType::Coin, 50, 50, 0, true},
                {UnlockType::Coin, 50, 49, 2, false},
                {UnlockType::Ads, 0, 0, 1, true},
                {UnlockType::Ads, 500, 0, 1, true}};
  for (const auto& c : themes) {
    EXPECT_EQ(floor_shop::ThemeIndex(c.type, c.price, c.coins), c.theme)
        << c.price << "/" << c.coins;
    EXPECT_EQ(floor_shop::MayHighlight(c.type, c.price, c.coins), c.highlight);
  }

  // A row enters strictly inside 4 and leaves strictly beyond 4. At exactly 4 neither happens and
  // the row keeps its state, so one resting on the edge does not flicker in and out.
  struct View {
    bool inside;
    float x;
    bool enters, leaves;
  } views[] = {{false, 3.99f, true, false}, {false, -3.99f, true, false}, {false, 4, false, false},
               {false, -4, false, false},   {true, 4, false, false},      {true, -4, false, false},
               {true, 4.01f, false, true},  {true, -4.01f, false, true},  {false, 9, false, false}};
  for (const auto& v : views) {
    EXPECT_EQ(floor_shop::Enters(v.inside, v.x), v.enters) << v.inside << " " << v.x;
    EXPECT_EQ(floor_shop::Leaves(v.inside, v.x), v.leaves) << v.inside << " " << v.x;
  }
  // The row's x is subtracted from the view's centre and the result may not be above 0. For 180
  // that is 360, cut to 0, as the list cannot be pulled away from its left end; for 1170 it is
  // -630.
  EXPECT_EQ(floor_shop::FocusX(180, 540), 0);
  EXPECT_EQ(floor_shop::FocusX(1170, 540), -630);
}

class FloorShopTest : public FloorScreenTest {
 protected:
  // Goes through the floor's own shop button, so the tab and floor choices are made as in play.
  // The result is null when no shop opened.
  FloorShopPopup* OpenShop(FloorMenu* menu, int floor) {
    menu->GetFloorController(floor)->OnShopButton();
    t.StepSeconds(0.4);
    return FloorShopPopup::Shown();
  }
  // Rows are pooled and a hidden one may still hold an old config, so only active rows count.
  // Characters and items both number from 0, so the id is looked up in whichever tab is showing.
  static FloorShopItem* Row(FloorShopPopup* shop, int id) {
    for (FloorShopItem* r : shop->items)
      if (r->config.id == id && r->gameObject()->activeSelf()) return r;
    return nullptr;
  }
  static bool Highlighted(const FloorShopItem* row) { return row->transUpgrade->activeSelf(); }
};

// One popup serves all floors: pressing the button of its own floor leaves it as it is, while
// another floor's button refills it and returns to the characters.
TEST_F(FloorShopTest, TheShopButtonKeepsTheTabOnItsFloorAndSwitchesFloorsOtherwise) {
  Own(0, {});
  Own(1, {});
  Own(2, {0, 1, 2}, {0, 1});
  FloorMenu* menu = Open();
  GlobalInfo::CurrentFloorIndex = 0;
  FloorShopPopup* shop = OpenShop(menu, 0);
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->characterTab) << "a floor with characters to buy opens on them";
  EXPECT_EQ(shop->items.size(), 2u);
  // Leaves the opening tab on purpose, since otherwise a kept tab and a reset one would look the
  // same.
  shop->ShowTab(false);
  menu->GetFloorController(0)->OnShopButton();
  t.Step();
  EXPECT_FALSE(shop->characterTab) << "the same floor keeps the tab";
  EXPECT_EQ(FloorShopPopup::Shown(), shop);

  menu->GetFloorController(1)->OnShopButton();
  t.StepSeconds(0.4);
  EXPECT_EQ(GlobalInfo::CurrentFloorIndex, 1);
  EXPECT_TRUE(shop->characterTab);
  EXPECT_EQ(shop->items.front()->config.price, 150) << "floor 1's rows";
  // The floor being shopped for stays bright while the others are darkened, so moving the shop has
  // to swap the two covers.
  EXPECT_FALSE(menu->GetFloorController(1)->black->gameObject()->activeSelf());
  EXPECT_TRUE(menu->GetFloorController(0)->black->gameObject()->activeSelf());

  shop->Pop();
  t.StepSeconds(0.5);
  EXPECT_EQ(FloorShopPopup::Shown(), nullptr);
  EXPECT_FALSE(menu->GetFloorController(0)->black->gameObject()->activeSelf());
  EXPECT_TRUE(menu->buttonQuit->gameObject()->activeSelf());
  // Everything on floor 2 for sale is owned (its last item is part of the room).
  floors->GetItemUnlockInfo(2, 2)->isUnlocked = true;
  // With nothing left to sell on either tab, the button must not open an empty shop.
  menu->GetFloorController(2)->OnShopButton();
  t.StepSeconds(0.4);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(GlobalInfo::FloorShopPopup), nullptr);
}

// The cook costs 50: 20 coins show the short-of-coins group, 60 the affordable one, and the buy
// leaves 10.
TEST_F(FloorShopTest, ACoinRowFollowsTheCoinsAndItsBuySavesAtOnce) {
  Own(0, {});
  FloorMenu* menu = Open();
  data->AddCoin(20);
  FloorShopPopup* shop = OpenShop(menu, 0);
  ASSERT_NE(shop, nullptr);
  FloorShopItem* cook = Row(shop, 0);  // 50 coins
  ASSERT_NE(cook, nullptr);
  EXPECT_TRUE(cook->coin2Group->activeSelf());
  EXPECT_FALSE(cook->coinGroup->activeSelf());
  data->AddCoin(40);
  // Read without running a frame, so the row must answer the coin change itself and not wait for
  // an update.
  EXPECT_TRUE(cook->coinGroup->activeSelf()) << "the theme follows the coins, live";
  EXPECT_FALSE(cook->coin2Group->activeSelf());
  EXPECT_TRUE(Row(shop, 1)->adsGroup->activeSelf());

  testsupport::AnalyticsWatch events;
  cook->button->onClick.Invoke();
  EXPECT_EQ(data->Coin(), 10);
  EXPECT_TRUE(floors->IsUnlockCharacter(0, 0));
  EXPECT_TRUE(t.log().Contains("floor shop: floor 0 character 0 bought for 50 coins"));
  EXPECT_FALSE(cook->gameObject()->activeSelf()) << "its row goes back to the pool";
  EXPECT_FALSE(shop->textInfo->activeSelf());
  EXPECT_TRUE(menu->GetFloorController(0)->characters.front()->IsUnlocked());
  t.StepSeconds(1);
  EXPECT_EQ(events.Count("UNLOCK_BASE_ITEM"), 1);
  EXPECT_EQ(events.Param("UNLOCK_BASE_ITEM", "is_character"), "True");

  // Short of coins: the not-enough popup with the price, and nothing bought.
  shop->ShowTab(false);
  // The id 1 was a character's ad row on the other tab; here it is an item, and its 80 coins are
  // out of reach with 10.
  FloorShopItem* window = Row(shop, 1);  // 80 coins
  ASSERT_NE(window, nullptr);
  window->button->onClick.Invoke();
  t.Step();
  // (The popup itself belongs to the shell, which these tests do not load.)
  EXPECT_TRUE(t.log().Contains("screen 'Popup/NotEnoughCoinPopup'"));
  EXPECT_EQ(data->Coin(), 10);
  EXPECT_FALSE(floors->IsUnlockItem(0, 1));
}

// The timeline starts anew with each ShowTab, so every time named below is counted from that call.
// Which eligible row gets picked is random, so the checks ask for membership and not for a certain
// row.
TEST_F(FloorShopTest, TheHighlightTimelinePicksOnlyAdAndAffordableRowsInView) {
  Own(4, {});
  FloorMenu* menu = Open();
  struct Case {
    int coins;
    bool characters;
    std::vector<int> eligible;  // row ids that may be highlighted
  } cases[] = {
      {0, true, {1}},           // the ad row only; the coin rows cost 1500 and more
      {2000, true, {0, 1, 3}},  // the 1500 and 2000 rows too, not the 2600 one
      {0, false, {2}},          // items: the ad row
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coins);
    // Adds the difference to reach the case's amount: coming from 2000, the third case adds -2000.
    data->AddCoin(c.coins - data->Coin());
    FloorShopPopup* shop = FloorShopPopup::Shown() ? FloorShopPopup::Shown() : OpenShop(menu, 4);
    ASSERT_NE(shop, nullptr);
    shop->ShowTab(c.characters);
    auto highlighted = [&] {
      std::vector<int> ids;
      for (FloorShopItem* r : shop->items)
        if (Highlighted(r)) ids.push_back(r->config.id);
      return ids;
    };
    // True as well when nothing is highlighted, which is why the size is checked apart from it
    // where a highlight is due.
    auto eligibleOnly = [&] {
      for (int id : highlighted())
        if (std::find(c.eligible.begin(), c.eligible.end(), id) == c.eligible.end()) return false;
      return true;
    };
    t.StepSeconds(0.4);
    EXPECT_TRUE(highlighted().empty()) << "nothing before 0.5 s";
    t.StepSeconds(0.2);
    EXPECT_EQ(highlighted().size(), 1u) << "0.5 s";
    EXPECT_TRUE(eligibleOnly());
    t.StepSeconds(3.0);
    EXPECT_TRUE(eligibleOnly()) << "3.5 s";
    // With one row to pick the timeline shows plainly; with several, the row of 0.5 s may stay
    // highlighted (only the last one is hidden at 6.5 s).
    const bool one = c.eligible.size() == 1;
    t.StepSeconds(3.6);  // hidden at 6.5 s, the badge shrinks in 0.5 s
    if (one) {
      EXPECT_TRUE(highlighted().empty()) << "7.2 s";
    }
    t.StepSeconds(5.1);
    if (one) {
      EXPECT_TRUE(highlighted().empty()) << "12.3 s";
    }
    // The round repeats: the single row was dark at 12.3 s and is lit again by 12.7 s.
    t.StepSeconds(0.4);
    if (one) {
      EXPECT_EQ(highlighted().size(), 1u) << "12.7 s";
    }
    EXPECT_TRUE(eligibleOnly());
  }
  // Nothing eligible: nothing is highlighted.
  data->AddCoin(-data->Coin());
  // Takes away the ad row of each tab. With 0 coins the remaining coin rows are out of reach, so
  // no candidate is left.
  Own(4, {1}, {2});
  // The records were changed behind the shop's back, so the tab is shown again to rebuild its rows
  // and restart the timeline.
  FloorShopPopup::Shown()->ShowTab(false);
  t.StepSeconds(4);
  for (FloorShopItem* r : FloorShopPopup::Shown()->items) EXPECT_FALSE(Highlighted(r));
}

TEST_F(FloorShopTest, OneHandAfterFiveSecondsOnAnAdRowAndNoneDuringTheTutorial) {
  Own(4, {});
  FloorMenu* menu = Open();
  FloorShopPopup* shop = OpenShop(menu, 4);
  ASSERT_NE(shop, nullptr);
  FloorShopItem* ad = Row(shop, 1);
  ASSERT_NE(ad, nullptr);
  // OpenShop has already run 0.4 s, so this looks at 4.9 s and the next check at 5.6 s, either
  // side of the five seconds.
  t.StepSeconds(4.5);
  EXPECT_FALSE(ad->handNotify->activeSelf());
  t.StepSeconds(0.7);
  EXPECT_TRUE(ad->handNotify->activeSelf());
  // Counts over all rows, because the right row having a hand does not exclude a second one
  // elsewhere.
  int hands = 0;
  for (FloorShopItem* r : shop->items) hands += r->handNotify->activeSelf();
  EXPECT_EQ(hands, 1);
  Shot("floor_shop.png");

  // The step is set before the tab is rebuilt, and the 7 s that follow outlast the usual wait of
  // five.
  data->SetFloorTutorialStep(FloorTutorialStep::CloseFloorShop);
  shop->ShowTab(true);
  t.StepSeconds(7);
  for (FloorShopItem* r : shop->items) EXPECT_FALSE(r->handNotify->activeSelf());
  data->SetFloorTutorialStep(FloorTutorialStep::None);
}

TEST_F(FloorShopTest, FocusCentresTheRowAndPulsesItAndAnUnlistedObjectScrollsNothing) {
  Own(4, {});
  FloorMenu* menu = Open();
  FloorController* floor = menu->GetFloorController(4);
  const auto& config = GlobalInfo::FloorConfigs.floors[4];
  // Clicking an object on the floor opens the shop on that object's tab and focuses its row. The
  // popup is there straight after the call, with no frame run.
  floor->OnItemClick(config.characters[3]);
  FloorShopPopup* shop = FloorShopPopup::Shown();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->characterTab);
  FloorShopItem* row = Row(shop, 3);
  ASSERT_NE(row, nullptr);
  float largest = 1;
  // The pulse grows and returns to 1, so the largest scale has to be collected frame by frame; the
  // end state alone would look as if nothing happened.
  for (int i = 0; i < 90; ++i) {
    t.Step();
    largest = std::max(largest, row->transform()->localScale().x);
  }
  // The row's centre lies at 30 of margin, three rows of 330 and half a row of 150, together 1170.
  // Bringing it to the centre at 540 moves the container to -630.
  EXPECT_FLOAT_EQ(shop->container->anchoredPosition().x, 540 - 30 - 3 * 330 - 150);
  auto* rt = dynamic_cast<engine::ui::RectTransform*>(row->transform());
  EXPECT_NEAR(rt->anchoredPosition().x + shop->container->anchoredPosition().x, 540, 0.5);
  EXPECT_GT(largest, 1.05f) << "it pulses";
  EXPECT_FLOAT_EQ(row->transform()->localScale().x, 1);

  // Part of the room: the items tab shows, nothing scrolls.
  floor->OnItemClick(config.items[3]);
  t.StepSeconds(1);
  EXPECT_FALSE(shop->characterTab);
  // The container stood at -630 from the focus before, so changing the tab has to bring the list
  // back to its start.
  EXPECT_FLOAT_EQ(shop->container->anchoredPosition().x, 0);
}

// The object bought must be fixed at the press. The row cannot be asked when the reward comes, as
// by then the pool may have given it another object or the shop may be gone.
TEST_F(FloorShopTest, AVideoRewardBuysWhatWasPressedEvenWhenTheRowWasReused) {
  engine::sdk::TestAdNetwork::SetDefaultScript(
      *engine::sdk::TestAdNetwork::ScriptForOutcome("rewarded"));
  // With the tester switch on the reward would come at once, and the time between press and reward
  // that this test needs would not exist.
  data->SetBlockReward(false);
  auto* ads = engine::GameObject::Create("AdsManager")->AddComponent<GameAds>();
  ads->SetData("");
  ads->OnAllDataLoaded();
  Own(4, {});
  FloorMenu* menu = Open();
  t.StepSeconds(3);  // an ad loaded
  FloorShopPopup* shop = OpenShop(menu, 4);
  ASSERT_NE(shop, nullptr);
  FloorShopItem* ad = Row(shop, 1);
  ASSERT_NE(ad, nullptr);
  ad->button->onClick.Invoke();
  // Before the reward the tab changes: the pooled row now shows another object.
  shop->ShowTab(false);
  // Long enough for the scripted video to play through and pay.
  t.StepSeconds(9);
  EXPECT_TRUE(floors->IsUnlockCharacter(4, 1)) << "what was pressed";
  for (const auto& item : GlobalInfo::FloorConfigs.floors[4].items)
    EXPECT_FALSE(floors->IsUnlockItem(4, item.id)) << item.id;
  EXPECT_TRUE(t.log().Contains("floor shop: floor 4 character 1 unlocked by a rewarded video"));
  // The late reward must not rebuild the list for the characters' tab while the player looks at
  // the items.
  EXPECT_EQ(shop->items.size(), 3u) << "the items tab is left as it was";

  // The shop closed before the reward: the object is still bought, nothing else moves.
  Row(shop, 2)->button->onClick.Invoke();
  // Closes the shop with the video still running, so the reward arrives when neither the row nor
  // the popup is on screen.
  shop->Pop();
  t.StepSeconds(9);
  EXPECT_TRUE(floors->IsUnlockItem(4, 2));
  EXPECT_EQ(FloorShopPopup::Shown(), nullptr);
}

}  // namespace
}  // namespace floortest
