// The floor screen over the shipped house: the unlock reveal, the signs, the lock panel and its
// guide, the objects' taps and walks, the top bar's texts and subscriptions, the information
// popup and play now; and the rules they stand on. DOODLEWIT_WRITE_SCREENSHOTS=1 writes the
// screen's pictures to docs/screenshots/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>

#include "engine/core/object.h"
#include "engine/locale/localization.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/testing/harness.h"
#include "engine/testing/render_images.h"
#include "engine/testing/ui_harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "floor_screen_support.h"
#include "framework/ui/canvas_manager.h"
#include "framework/widgets/sound_controller.h"
#include "framework/widgets/widget_registration.h"
#include "game/data/floor_data.h"
#include "game/data/game_data.h"
#include "game/data/global_info.h"
#include "game/gameplay/gameplay_screens.h"
#include "game/meta/character_coin.h"
#include "game/meta/floor_controller.h"
#include "game/meta/floor_info_popup.h"
#include "game/meta/floor_lock_panel.h"
#include "game/meta/floor_menu.h"
#include "game/meta/floor_object_controller.h"
#include "game/meta/floor_screen_rules.h"
#include "game/meta/floor_time_controller.h"
#include "game/meta/floor_top_bar.h"
#include "game/meta/meta_screens.h"
#include "support/analytics_watch.h"

namespace {

using floortest::FloorScreenTest;
using ZelkFramework::CanvasManager;

// Both limits lie outside the band: 4 and -4 fail where 3.99 and -3.99 pass.
TEST(FloorScreenRules, TheGuideBandIsStrict) {
  struct Case {
    float y;
    bool inside;
  } cases[] = {{0, true}, {4, false}, {-4, false}, {3.99f, true}, {-3.99f, true}, {9, false}};
  for (const auto& c : cases) EXPECT_EQ(floor_screen::IsInsideBand(c.y, 4, -4), c.inside) << c.y;
}

// Each case scripts the random draws. With three animations and 0 played last, the draws 0, 0, 2
// are refused twice and give 2; with two animations the first 0 is taken although it repeats.
TEST(FloorScreenRules, ATapNeverRepeatsTheLastActionWithThreeOrMoreAnimations) {
  struct Case {
    int count, oldIndex;
    std::deque<int> draws;
    int picked;
  } cases[] = {
      {1, 0, {0}, 0},
      {2, 0, {0}, 0},  // two: the idle one may come again
      {2, 0, {1}, 1},
      {3, 0, {0, 0, 2}, 2},  // three: animation 0 is drawn again until another comes
      {4, 0, {3}, 3},
      {0, 0, {}, 0},  // no animation: nothing is indexed
  };
  for (auto& c : cases) {
    auto draws = c.draws;
    // Ignores the asked range and hands out the scripted numbers, then 0 when they run out. A
    // script for three or more animations with 0 as the last one must therefore end in another
    // number, or the redraw would not stop.
    auto range = [&draws](int, int) {
      const int v = draws.empty() ? 0 : draws.front();
      if (!draws.empty()) draws.pop_front();
      return v;
    };
    EXPECT_EQ(floor_screen::PickTapAnimation(c.count, c.oldIndex, range), c.picked) << c.count;
  }
  // The rate has two decimals, and the flag doubles the value before it is written: 0.1 becomes
  // 0.20.
  EXPECT_EQ(floor_screen::RateText(0.1, false), "0.10/s");
  EXPECT_EQ(floor_screen::RateText(0.1, true), "0.20/s");
  EXPECT_EQ(floor_screen::CountText(2, 5), "2/5");
}

TEST(FloorScreenRules, PlayNowContinuesTheLastPlayedChapterOrStory1) {
  ChapterConfigItem story1, draw1, erase1, word1;
  using floor_screen::ChapterView;
  const LevelState L = LevelState::Lock, F = LevelState::Finish, T = LevelState::FinishTry;
  // Builds one catalogue entry from its chapter, its hash and the states of its first and last
  // levels. The ad and Story1 flags default to false, so a case names them only where they matter.
  auto view = [](ChapterConfigItem* c, int32_t hash, LevelState first, LevelState last,
                 bool ads = false, bool story = false) {
    ChapterView v;
    v.chapter = c;
    v.hash = hash;
    v.first = first;
    v.last = last;
    v.unlockByAds = ads;
    v.isStory1 = story;
    return v;
  };
  // A first level finished with the last one locked means a chapter in progress, and both levels
  // locked means an untouched one. In the third case draw1 is untouched but needs an ad, so word1
  // is picked and becomes the last played. In the fourth the hash -1 matches no entry and Story1
  // is the fallback, without being recorded as last played.
  struct Case {
    const char* name;
    std::vector<ChapterView> catalogue;
    int32_t lastPlayed;
    const ChapterConfigItem* chapter;
    bool setLast;
  } cases[] = {
      {"in progress, the last played among them",
       {view(&story1, 1, F, F, false, true), view(&draw1, 2, F, L), view(&erase1, 3, F, L)},
       3,
       &erase1,
       false},
      {"in progress, the last played not among them",
       {view(&story1, 1, F, T, false, true), view(&draw1, 2, F, L)},
       1,
       &story1,
       false},
      {"none started: the first untouched one that needs no ad",
       {view(&story1, 1, F, F, false, true), view(&draw1, 2, L, L, true), view(&word1, 4, L, L)},
       1,
       &word1,
       true},
      {"nothing at all to play: Story1", {view(&story1, 1, F, F, false, true)}, -1, &story1, false},
  };
  for (const auto& c : cases) {
    const auto choice = floor_screen::ChoosePlayNow(c.catalogue, c.lastPlayed);
    // Compares addresses, so the choice has to point at the caller's own chapter and not at a
    // copy.
    EXPECT_EQ(choice.chapter, c.chapter) << c.name;
    EXPECT_EQ(choice.setLastPlayed, c.setLast) << c.name;
  }
}

// The mark is a one-time order: showing the screen turns it into a real unlock and clears it, so a
// second showing finds nothing to do.
TEST_F(FloorScreenTest, AMarkedFloorUnlocksOnceWhenTheScreenShowsIt) {
  floors->Data.floors[1].markUnlock = true;
  Own(0, {0});
  testsupport::AnalyticsWatch events;
  // Cleared after the records are prepared and before the screen opens, so the flag seen later can
  // only come from the reveal.
  floors->SetDataChanged(false);
  FloorMenu* menu = Open();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(floors->Data.floors[1].isUnlocked);
  EXPECT_FALSE(floors->Data.floors[1].markUnlock);
  EXPECT_TRUE(floors->DataChanged());
  EXPECT_TRUE(t.log().Contains("floors: floor 1 unlocked"));
  menu->Pop();
  t.Step();
  CanvasManager::Push(GlobalInfo::FloorMenu);  // the stack keeps the screen: shown again
  t.Step();
  // Counted over both showings: a mark left standing would have sent a second event at the push
  // above.
  EXPECT_EQ(events.Count("UNLOCK_BASE"), 1);
  FloorController* f1 = menu->GetFloorController(1);
  ASSERT_NE(f1, nullptr);
  EXPECT_FALSE(f1->lockGroup->activeSelf());
  EXPECT_TRUE(f1->unlockedGroup->activeSelf());
  // A floor number outside the house gives null rather than some other floor.
  EXPECT_EQ(menu->GetFloorController(99), nullptr);
}

// Covers three states side by side: floor 0 unlocked by its mark during Open with nothing owned,
// floor 1 owned with one character, and floor 2 locked.
TEST_F(FloorScreenTest, SignsShowOnePerKindOnUnlockedFloorsAndNoneOnLockedOnes) {
  floors->Data.floors[0].markUnlock = true;  // the first floor's first character not owned
  Own(1, {0});
  FloorMenu* menu = Open();
  ASSERT_NE(menu, nullptr);
  FloorController* f0 = menu->GetFloorController(0);
  FloorController* f1 = menu->GetFloorController(1);
  FloorController* f2 = menu->GetFloorController(2);
  // Floor 0's first unlock shows only its first character's sign, no random ones.
  EXPECT_EQ(Signs(*f0, true), 1);
  EXPECT_EQ(Signs(*f0, false), 0);
  EXPECT_TRUE(f0->characters[0]->buyMore->activeSelf());
  // Which sign shows is drawn at random, so one look proves little. The loop checks four showings,
  // each of which must give exactly one character sign and one item sign.
  for (int showing = 0; showing < 4; ++showing) {
    EXPECT_EQ(Signs(*f1, true), 1) << showing;
    EXPECT_EQ(Signs(*f1, false), 1) << showing;
    EXPECT_EQ(Signs(*f2, true) + Signs(*f2, false), 0) << "a locked floor hides its signs";
    // Switching the floor off and on makes it show again and choose its signs anew, and the half
    // second lets that choice happen before the next look.
    f1->gameObject()->SetActive(false);
    f1->gameObject()->SetActive(true);
    t.StepSeconds(0.5);
  }
}

TEST_F(FloorScreenTest, TheLockPanelReadsPlayedOfTheThresholdAndItsGuideKeepsToTheBand) {
  // Set before the screen opens, so the panel's first text already has the count. In the shipped
  // house floor 1 asks for 8 levels, hence 5/8 below.
  data->SetCountLevelPlayed(5);
  Own(0, {0});
  FloorMenu* menu = Open();
  ASSERT_NE(menu, nullptr);
  Shot("floor_menu.png");
  FloorController* f1 = menu->GetFloorController(1);
  ASSERT_TRUE(f1->lockGroup->activeSelf());
  auto* text = f1->lockPanel->textProgress->GetComponent<engine::ui::Text>();
  EXPECT_NE(text->text().find("5/8"), std::string::npos) << text->text();
  // Every locked floor's guide follows the band as the list scrolls.
  for (float position : {0.0f, 0.5f, 1.0f}) {
    menu->scroll->SetVerticalNormalizedPosition(position);
    // The guides follow the scroll in their own frame update, so one frame has to run between
    // moving the list and reading them.
    t.Step();
    for (FloorController* f : menu->floorController) {
      if (f->IsUnlocked()) continue;
      // The guide and both limits are read as world positions, which stay comparable while the
      // list moves under the fixed limits.
      const float y = f->lockPanel->unlockGuides->position().y;
      EXPECT_EQ(f->lockPanel->unlockGuides->gameObject()->activeSelf(),
                floor_screen::IsInsideBand(y, menu->limitTop->position().y,
                                           menu->limitBottom->position().y))
          << f->floorId << " at " << position;
    }
  }
}

// A tap either plays the idle animation in place or makes the cat walk. The loop sorts the two by
// whether its position changed, and checks the distance and the facing for the walks.
TEST_F(FloorScreenTest, ObjectsIdleWalkAndIgnoreTapsWhileLockedOrBusy) {
  Own(0, {0, 1}, {1});
  FloorMenu* menu = Open();
  ASSERT_NE(menu, nullptr);
  FloorController* f0 = menu->GetFloorController(0);
  auto find = [&](const char* name) -> FloorObjectController* {
    for (auto* o : f0->all)
      if (o->config.objectName == name) return o;
    return nullptr;
  };
  FloorObjectController* cat = find("Cat");
  FloorObjectController* stove = find("Stove");
  FloorObjectController* tap = find("Tap");
  ASSERT_TRUE(cat && stove && tap);
  auto* rt = dynamic_cast<engine::ui::RectTransform*>(cat->transform());
  // Taken before the first tap, as the distances below are measured from this place and not from
  // where the last walk ended.
  const engine::Vec2 rest = rt->anchoredPosition();
  int walks = 0;
  // In this loop tap is the counter and hides the object pointer of the same name.
  for (int tap = 0; tap < 8; ++tap) {
    const float before = rt->anchoredPosition().x;
    cat->Tap();
    // The block is set within Tap itself, before any frame runs, so a second tap in the same frame
    // is already refused.
    ASSERT_TRUE(cat->_isBlockClick);
    t.StepSeconds(2);
    // Two seconds are enough for whichever action was drawn to end and to free the cat for the
    // next tap.
    EXPECT_FALSE(cat->_isBlockClick) << tap;
    const float x = rt->anchoredPosition().x;
    if (x == before) continue;  // the idle one came
    ++walks;
    // Measured from the rest place, and facing the way it went.
    EXPECT_GE(x - rest.x, 50 - 0.5f) << tap;
    // Each walk ends 50 to 200 units right of the rest place, with half a unit of tolerance. From
    // 150 the cat may go back to 60 but not on to 350, so repeated walks cannot carry it out of
    // the room.
    EXPECT_LE(x - rest.x, 200 + 0.5f) << tap;
    // The picture faces left by itself: a negative x scale mirrors it for a walk to the right, a
    // positive one serves the way back.
    EXPECT_EQ(rt->localScale().x<0, x> before) << tap;
  }
  // Without at least one walk the checks in the loop would all have been skipped.
  EXPECT_GT(walks, 0);
  // Walking must leave the stored rest place alone, or the next walk would start its measure from
  // a shifted point.
  EXPECT_EQ(cat->_defaultAnchorPosition, rest);

  // Locked (the tap is not owned) and busy objects take no tap.
  tap->Tap();
  EXPECT_FALSE(tap->_isBlockClick);
  stove->Tap();
  const int busy = stove->_oldIndex;
  stove->Tap();
  // The second tap draws no new animation while the first still plays, so the index stays.
  EXPECT_EQ(stove->_oldIndex, busy);
  EXPECT_TRUE(stove->_isBlockClick);
}

// Every object plays on the floor skeleton's track numbered by its appearIndex, so two objects can
// be animated at once without replacing each other. The tap and the stove cover the two kinds: one
// runs before and after the buy, the other exists only once bought.
TEST_F(FloorScreenTest, AnObjectBoughtIdlesOnItsOwnTrackAndOneThatRunsByItselfKeepsRunning) {
  Own(0, {0});
  FloorMenu* menu = Open();
  FloorController* f0 = menu->GetFloorController(0);
  FloorObjectController* tap = nullptr;
  FloorObjectController* stove = nullptr;
  for (auto* o : f0->items) {
    if (o->config.objectName == "Tap") tap = o;
    if (o->config.objectName == "Stove") stove = o;
  }
  ASSERT_TRUE(tap && stove);
  auto* state = f0->skeleton->state();
  ASSERT_TRUE(state->GetCurrent(tap->config.appearIndex));  // it drips while still for sale
  EXPECT_FALSE(state->GetCurrent(stove->config.appearIndex)) << "a stove for sale is absent";
  for (FloorObjectController* o : {tap, stove}) {
    // The record comes first and the screen second: UnlockFloorItem stores the ownership, and
    // EnableItem then shows the object as bought.
    floors->UnlockFloorItem(0, o->config.id);
    f0->EnableItem(o->config);
  }
  // Long enough for the stove's appearing to end, so that its track has moved on to the idle
  // animation.
  t.StepSeconds(3);
  auto dripping = state->GetCurrent(tap->config.appearIndex);
  ASSERT_TRUE(dripping);
  EXPECT_TRUE(dripping->loop);
  EXPECT_EQ(dripping->animation().name, "Tap_Drip");
  auto idle = state->GetCurrent(stove->config.appearIndex);
  ASSERT_TRUE(idle);
  // The first entry of anims is the idle one, which follows the appearing.
  EXPECT_EQ(idle->animation().name, stove->config.anims[0]);
  EXPECT_TRUE(stove->clickRegion->activeSelf());
  EXPECT_FALSE(stove->buyMore->activeSelf());
}

// Paying and showing are separate: the tap changes the player's and the floor's coins at once,
// while the event for the counters waits for the flight. The coins run 10, 11, 13 and 14 through
// the test.
TEST_F(FloorScreenTest, ACharacterCoinPaysAtTheTapAndItsFlightOnlyShowsIt) {
  Own(0, {0});
  FloorMenu* menu = Open();
  FloorController* f0 = menu->GetFloorController(0);
  EXPECT_FALSE(f0->currentCoin) << "no whole coin, no character coin";
  timer->SetNumCoin(0, 3.5);
  // The coin appears in a frame update, not inside SetNumCoin, so frames have to run before it can
  // be found.
  t.StepFrames(2);
  ASSERT_TRUE(f0->currentCoin);
  FloorObjectController* cook = f0->currentCoin->owner.get();
  ASSERT_TRUE(cook);
  EXPECT_EQ(cook->config.objectName, "Cook");
  int events = 0;
  auto sub = GameData::OnCoinChanged.Connect([&] { ++events; });
  // The subscription is already live, so the zero events checked below also require that SetCoin
  // raises none.
  data->SetCoin(10);
  cook->Tap();
  EXPECT_EQ(data->Coin(), 11) << "paid at the tap";
  // One of the 3.5 coins is gone, and the 2.5 left count as 2 whole ones.
  EXPECT_EQ(timer->GetNumCoins(0), 2);
  EXPECT_EQ(events, 0) << "the counters hear of it when the coin lands";
  EXPECT_TRUE(t.log().Contains("floors: floor 0 character coin +1"));
  // Past the end of the flight, whose landing raises the event once. The floor still holds coins,
  // so the next character coin is out as well.
  t.StepSeconds(2.2);
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(f0->currentCoin) << "a new coin while the floor still holds coins";

  // The claim takes the shown coin, and none comes while the floor is empty.
  f0->floorTopBar->buttonClaim->onClick.Invoke();
  EXPECT_FALSE(f0->currentCoin);
  // The claim pays the 2 whole coins left on top of 11. The shown coin was only a sign for one of
  // them and is not paid again.
  EXPECT_EQ(data->Coin(), 13);
  t.StepSeconds(3);  // the claim's own flight lands meanwhile
  EXPECT_FALSE(f0->currentCoin);

  // A flight cut short by the screen closing still lets the counters know.
  timer->SetNumCoin(0, 2);
  t.StepFrames(2);
  ASSERT_TRUE(f0->currentCoin);
  // The claim above raised events of its own, so the count starts again for the flight that is cut
  // short.
  events = 0;
  f0->currentCoin->owner->Tap();
  // The screen closes right after the tap, while the coin is still in the air. The coin was paid
  // already, and closing has to raise the event that the landing would have raised.
  menu->Pop();
  t.Step();
  EXPECT_EQ(events, 1);
  // Cleared with the screen, or the floor would believe at its next showing that a coin is still
  // out.
  EXPECT_FALSE(f0->_hasCharacterCoin);
  EXPECT_EQ(data->Coin(), 14);
}

// The bar listens only while it is active. The test first cycles that subscription, then buys the
// missing characters through the records and expects the bar to follow by itself.
TEST_F(FloorScreenTest, TheTopBarCountsRatesAndSubscribesOnce) {
  Own(4, {0, 1});
  FloorMenu* menu = Open();
  FloorTopBar* bar = menu->GetFloorController(4)->floorTopBar.get();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->textCharacterCount->text(), "2/4");
  EXPECT_FALSE(bar->isFullCharacter);
  // Read from the record rather than written as a number, so a change of the shipped speeds does
  // not break the test.
  const double rate = floors->Data.floors[4].coinSpeed;
  EXPECT_EQ(bar->textCoinSpeed->text(), floor_screen::RateText(rate, false));
  // Disabled, the bar hears nothing; enabled again (after several cycles) it answers.
  for (int i = 0; i < 3; ++i) {
    bar->gameObject()->SetActive(false);
    // A marker the bar would not write itself: if it survives the event, the disabled bar did not
    // hear it.
    bar->textCharacterCount->SetText("-");
    FloorTimeController::OnInfoChanged.Invoke(4);
    EXPECT_EQ(bar->textCharacterCount->text(), "-") << i;
    bar->gameObject()->SetActive(true);
    FloorTimeController::OnInfoChanged.Invoke(4);
    EXPECT_EQ(bar->textCharacterCount->text(), "2/4") << i;
  }
  floors->UnlockCharacter(4, 2);
  floors->UnlockCharacter(4, 3);
  // No event is invoked by hand this time: the unlocks themselves have to reach the bar. With 4 of
  // 4 there is nobody left to buy, so the guide goes too.
  t.Step();
  EXPECT_EQ(bar->textCharacterCount->text(), "4/4");
  EXPECT_TRUE(bar->isFullCharacter);
  EXPECT_FALSE(bar->upSpeedGuide->activeSelf());
  // The whole floor bought, as it looks.
  for (const auto& item : GlobalInfo::FloorConfigs.floors[4].items)
    floors->UnlockFloorItem(4, item.id);
  // The unlocks above change only the records; each object also has to be enabled on the screen
  // before the picture is taken.
  for (const auto* list :
       {&GlobalInfo::FloorConfigs.floors[4].items, &GlobalInfo::FloorConfigs.floors[4].characters})
    for (const auto& object : *list) menu->GetFloorController(4)->EnableItem(object);
  menu->ScrollTo(4);
  t.StepSeconds(1);
  Shot("floor_full.png");
}

// The speed-up guide's cycle on a floor that still has characters to buy: hidden with its
// animator off, then "Show" for 6 s, "Hide" for 0.5 s, and off again.
TEST_F(FloorScreenTest, TheSpeedUpGuideShowsThenHidesThroughItsAnimator) {
  Own(0, {0});
  FloorTopBar* bar = Open()->GetFloorController(0)->floorTopBar.get();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->animUpSpeedGuides, nullptr);
  EXPECT_FALSE(bar->animUpSpeedGuides->enabled());
  // Up to 100 steps of 0.05 s make 5 s, more than the longest wait of 4 s. The small step ends the
  // loop at most 0.05 s after the guide appears, which the timings below rely on.
  for (int i = 0; i < 100 && !bar->upSpeedGuide->activeSelf(); ++i) t.StepSeconds(0.05);
  ASSERT_TRUE(bar->upSpeedGuide->activeSelf()) << "the first wait is 0.5 to 4 s";
  EXPECT_TRUE(bar->animUpSpeedGuides->enabled());
  EXPECT_TRUE(bar->animUpSpeedGuides->GetCurrentAnimatorStateInfo().IsName("Show"));
  // 5.8 s, or 5.85 s with the loop's error, is still short of the 6 s of showing.
  t.StepSeconds(5.8);
  EXPECT_TRUE(bar->animUpSpeedGuides->GetCurrentAnimatorStateInfo().IsName("Show"));
  // Now 6.1 to 6.15 s after the start, inside the half second of hiding. The guide has to stay
  // active here, as an inactive one could not play that animation.
  t.StepSeconds(0.3);
  EXPECT_TRUE(bar->animUpSpeedGuides->GetCurrentAnimatorStateInfo().IsName("Hide"));
  EXPECT_TRUE(bar->upSpeedGuide->activeSelf());
  // Now 6.6 to 6.65 s, past the end of hiding at 6.5 s, so both the guide and its animator are
  // off.
  t.StepSeconds(0.5);
  EXPECT_FALSE(bar->upSpeedGuide->activeSelf());
  EXPECT_FALSE(bar->animUpSpeedGuides->enabled());
}

TEST_F(FloorScreenTest, TheInformationPopupsVariantsAndPlayNow) {
  Own(0, {0});
  data->SetCountLevelPlayed(3);
  FloorMenu* menu = Open();
  ASSERT_NE(menu, nullptr);
  // The current floor is static state that another test may have left elsewhere, so it is set
  // before the popup reads it.
  GlobalInfo::CurrentFloorIndex = 0;
  auto* popup = dynamic_cast<FloorInfoPopup*>(CanvasManager::Push(GlobalInfo::FloorInfoPopup, {2}));
  ASSERT_NE(popup, nullptr);
  t.Step();
  EXPECT_FALSE(popup->buttonQuit->gameObject()->activeSelf()) << "unlocked variant, floor 0 open";
  // Switches the open popup to its locked variant, the one with a quit button, without pushing it
  // again.
  popup->SetLockedInfo();
  t.StepSeconds(0.6);
  EXPECT_TRUE(popup->buttonQuit->gameObject()->activeSelf());
  const std::string label = popup->textOk->GetComponent<engine::ui::Text>()->text();
  // Upper-casing a text that is already upper case changes nothing, so this holds in whatever
  // language the label is.
  EXPECT_EQ(label, engine::Localization::ToUpper(label));
  Shot("floor_info_locked.png");
  popup->OnButtonOkClicked();
  t.StepSeconds(0.5);
  // Play now must take the floor screen off the stack as well as the popup, leaving the game
  // screen.
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(GlobalInfo::FloorMenu), nullptr)
      << "no floor screen stays under the level";
  EXPECT_NE(CanvasManager::IsSpecificUIShown(GlobalInfo::GameMenu), nullptr);
  EXPECT_TRUE(t.log().Contains("floor info: play now starts"));

  // A floor the house does not have closes the popup and changes nothing.
  CanvasManager::Push(GlobalInfo::FloorInfoPopup, {42});
  // The popup is pushed first and finds out by itself that it has nothing to show, so it gets one
  // frame to close.
  t.Step();
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(GlobalInfo::FloorInfoPopup), nullptr);
  EXPECT_TRUE(t.log().Contains("floor info: floor 42 is not configured"));
}

}  // namespace

// Through the pointer, as a finger does: the buttons' own images take the taps.
TEST_F(FloorScreenTest, TheTopBarAndTheWayHomeTakeRealTaps) {
  Own(0, {0});
  ASSERT_NE(Open(), nullptr);
  // Click goes through the hit test, so it fails if another image covers the button or the
  // button's own image takes no taps; calling onClick directly would miss both.
  EXPECT_TRUE(ui.Click("FloorMenu/.../Floor_0/UnlockedGroup/TopBar/ButtonBooster"));
  t.StepSeconds(0.5);
  ASSERT_NE(CanvasManager::IsSpecificUIShown(GlobalInfo::BoosterPopup), nullptr);
  CanvasManager::Pop(GlobalInfo::BoosterPopup);
  // The closed popup needs time to leave the screen, since it could still catch the tap meant for
  // the quit button.
  t.StepSeconds(0.5);
  EXPECT_TRUE(ui.Click("FloorMenu/ButtonQuit"));
  t.StepSeconds(0.5);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(GlobalInfo::FloorMenu), nullptr);
}
