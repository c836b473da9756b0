// The home screen as a returning player meets it: the rows over the shipped catalogue, the tabs
// and the page strip, the post-level step, the continue offer, the hooks and the cards.
#include <set>
#include <string>

#include "engine/pool/spawn_pool.h"
#include "engine/testing/ui_harness.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/widgets/scroll_rect_snap.h"
#include "game/data/chapter_hash.h"
#include "game/data/game_data.h"
#include "game/gameplay/level_manager.h"
#include "game/shell/home/home_chapter_card.h"
#include "game/shell/home/home_menu_v2.h"
#include "game/shell/home/home_promo_card.h"
#include "game/shell/home/home_rows.h"
#include "game/shell/home/home_tab_game.h"
#include "shell_test_support.h"

namespace shelltest {
namespace {

using engine::testing::UiHarness;
constexpr const char* kDaily = "Popup/DailyRewardPopupV2";
constexpr const char* kContinue = "Popup/ContinueLastModePopupV2";

// Launches the whole shell for each test. The tests then drive the live home screen through its
// public fields and read results from the screen stack, the save data and the log.
class HomeTest : public ShellTest {
 protected:
  // Launches as a returning player and steps until the home screen has started.
  HomeMenuV2* OpenHome(const std::function<void(GameDataSave&)>& change = {}) {
    // The save is written before Open, so the launch starts from it. A test that needs special
    // progress passes it in as a change to this save instead of editing the data afterwards.
    WriteReturningPlayer(change);
    Open();
    if (!StepPastLoading()) return nullptr;
    t->StepFrames(2);
    // The cast gives null both when the home screen is not on show and when the shown object has
    // another type, so callers assert the result before using it.
    return dynamic_cast<HomeMenuV2*>(CanvasManager::IsSpecificUIShown("HomeMenuV2"));
  }
  // Closes every open popup and forgets the queue.
  static bool Shown(const engine::Ref<engine::GameObject>& go) {
    // A null reference counts as not shown. Unlike activeSelf, activeInHierarchy is also false
    // when a parent is inactive, so this answers whether the object can really be on screen.
    return go && go->activeInHierarchy();
  }
  // The index runs in the order of the tab buttons: 0 is the games page, 2 the missions and 3 the
  // shop.
  static int PageOf(HomeMenuV2* home) { return home->pageHolder->CurrentIndex(); }
};

// The Story1 chapter begun: its first level won, the rest still to play.
void BeginStory1(GameDataSave& d) {
  // Ten entries match the level count of Story1, so its card reads 1/10. Progress is keyed by the
  // hash of "A busy morning", not by the key "Story1" that the cards and object names use.
  LevelUnlockHolder h;
  h.LevelUnlockData.assign(10, LevelState::Lock);
  h.LevelUnlockData[0] = LevelState::Finish;
  d.CustomChapterData[ChapterHash("A busy morning")] = h;
}

TEST_F(HomeTest, RowsShowEveryChapterOfTheCatalogueButTheDisabledModes) {
  HomeMenuV2* home = OpenHome();
  ASSERT_NE(home, nullptr);
  HomeMenuV2_TabGame* games = home->tabGame.get();
  ASSERT_NE(games, nullptr);
  std::set<std::string> shown;
  // The in-progress row is left out because it repeats chapters that have begun; it is checked on
  // its own below.
  std::vector<HomeMenuV2_GameTabInfo*> rows = {games->tabNewGame.get(), games->tabRecommend.get(),
                                               games->tabStory.get()};
  for (auto& r : games->tabMode) rows.push_back(r.get());
  for (HomeMenuV2_GameTabInfo* row : rows) {
    ASSERT_NE(row, nullptr);
    // A row owns one card per data entry, counting inactive cards too. Only active cards go into
    // the set, and a chapter shown by two rows counts once there.
    EXPECT_EQ(row->currentChapters.size(), row->Data.size()) << row->gameObject()->name();
    for (auto& card : row->currentChapters)
      if (card->gameObject()->activeSelf()) shown.insert(card->Config()->ChapterKey);
  }
  std::set<std::string> expected;
  // Tap and Move are the disabled modes. A chapter of any other mode missing from the rows, or a
  // Tap or Move chapter turning up in them, makes the two sets differ.
  for (ChapterConfigItem* c : GlobalInfo::AllChapterItems)
    if (c->Mode != GameMode::Tap && c->Mode != GameMode::Move) expected.insert(c->ChapterKey);
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(games->tabMode.size(), 2u);  // Hidden and WhoIs

  // Testers find rows and cards by name wherever the rows put them.
  EXPECT_NE(UiHarness::Find("HomeMenuV2/.../Row_Story/.../Card_Story1/ButtonPlayNow"), nullptr);
  EXPECT_NE(UiHarness::Find("HomeMenuV2/.../Row_Hidden"), nullptr);
  // No chapter begun: no in-progress row.
  EXPECT_FALSE(games->tabInProgress->gameObject()->activeSelf());
  EXPECT_TRUE(t->log().Contains("home page: 0 games"));
  EXPECT_EQ(t->log().Count(spdlog::level::err), 0);
}

TEST_F(HomeTest, TabsMoveTheStripRecolourAndLeavingTheGamesPageClosesTheFullList) {
  HomeMenuV2* home = OpenHome();
  ASSERT_NE(home, nullptr);
  CloseAllPopups();
  ASSERT_EQ(home->listTabButtonActive.size(), 4u);
  // The selected tab is the one button that can't be pressed, and its label takes the same colour
  // as its image. Blue has a blue channel of 255/255 = 1.0 and grey 149/255, about 0.58, so 0.9
  // separates them.
  auto expectSelected = [&](int selected) {
    for (int a = 0; a < 4; ++a) {
      auto* button = home->listTabButtonActive[static_cast<size_t>(a)].get();
      const engine::Color c = button->GetComponent<engine::ui::Image>()->color();
      EXPECT_EQ(button->interactable(), a != selected) << a;
      EXPECT_EQ(c.b > 0.9f, a == selected) << a;  // blue (1, 121, 255) against grey (149 x 3)
      EXPECT_EQ(home->listTabButtonTextActive[static_cast<size_t>(a)]->color(), c) << a;
    }
  };
  expectSelected(0);

  // The full list opened from the story row swaps the settings button for the back button. This is
  // the state that leaving the page has to undo.
  home->tabGame->OnSeeAllSelected(home->tabGame->tabStory.get());
  EXPECT_TRUE(home->tabGame->SeeAllShown());
  EXPECT_FALSE(home->ButtonSetting->gameObject()->activeSelf());
  EXPECT_TRUE(home->ButtonBackSeeAll->gameObject()->activeSelf());

  // Nothing closes the full list directly here: moving to page 2 has to do it and bring the
  // settings button back. Half a second gives the strip time to reach the page before the index is
  // read.
  home->listTabButtonActive[2]->onClick.Invoke();
  t->StepSeconds(0.5);
  EXPECT_EQ(PageOf(home), 2);
  expectSelected(2);
  EXPECT_FALSE(home->tabGame->SeeAllShown());
  EXPECT_TRUE(home->ButtonSetting->gameObject()->activeSelf());
  EXPECT_TRUE(t->log().Contains("home page: 2 missions"));

  // The shop hook clicks the shop's tab.
  ASSERT_TRUE(GlobalInfo::goToTabShop);
  GlobalInfo::goToTabShop();
  t->StepSeconds(0.5);
  EXPECT_EQ(PageOf(home), 3);
  EXPECT_TRUE(t->log().Contains("home page: 3 shop"));
}

TEST_F(HomeTest, PostLevelStepShowsTheUnlockedFloorElseQueuesTheDailyReward) {
  HomeMenuV2* home = OpenHome();
  ASSERT_NE(home, nullptr);
  GameData* data = GameData::I();
  LevelManager* level = LevelManager::I();
  // An unlock of -1 means no floor was unlocked, while 0 is a real floor. The floor comes before
  // the reward: {0, Ready} shows the floor popup and queues nothing, though the reward could be
  // claimed.
  struct Case {
    int unlock;
    DailyRewardState daily;
    bool floorPopup, dailyQueued;
  } cases[] = {
      {-1, DailyRewardState::Ready, false, true},
      {-1, DailyRewardState::Claimed, false, false},
      {0, DailyRewardState::Ready, true, false},
      {2, DailyRewardState::NextDay, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unlock);
    CloseAllPopups();
    // Starting from the shop page makes the later check on page 0 mean something: the strip has to
    // travel there rather than already be there.
    home->listTabButtonActive[3]->onClick.Invoke();  // away from the games page
    t->StepSeconds(0.5);
    data->Data.DailyRewardUnlocks[static_cast<size_t>(data->Data.DailyRewardCurrentDay)].State =
        c.daily;
    level->unlockBaseIndex = c.unlock;
    // Init on the open screen repeats what a return from a level runs. The reward state and the
    // unlock index must be set before it, since it decides between the two popups.
    home->Init({});
    t->Step();
    // The step uses up the index and resets it to -1 in every case, so a later Init does not show
    // the same floor again.
    EXPECT_EQ(level->unlockBaseIndex, -1);
    auto* floorInfo = CanvasManager::IsSpecificUIShown("Popup/FloorInfoPopup");
    EXPECT_EQ(floorInfo != nullptr, c.floorPopup);
    // The queue may already have opened the reward or may still hold it at the head; both count as
    // queued. The empty check has to come before front().
    const bool queued =
        CanvasManager::IsSpecificUIShown(kDaily) != nullptr ||
        (!GameManager::ListPopup.empty() && GameManager::ListPopup.front().identifier == kDaily);
    EXPECT_EQ(queued, c.dailyQueued);
    // The badge is compared only where no floor popup took over. It is lit for Ready and dark for
    // Claimed.
    if (!c.floorPopup) {
      EXPECT_EQ(Shown(home->DailyRewardNotify), c.daily == DailyRewardState::Ready);
    }
    if (floorInfo) {
      t->StepSeconds(0.5);
      EXPECT_EQ(PageOf(home), 0) << "the games page comes into view";
      // Closing the floor's popup opens the floor screen.
      ASSERT_TRUE(UiHarness::ClickProgrammatic("FloorInfoPopup/Panel/ButtonOk"));
      t->Step();
      EXPECT_NE(CanvasManager::IsSpecificUIShown("FloorMenu"), nullptr);
      // Popping the floor screen uncovers the home screen again, which the next case needs because
      // it works on the same home pointer.
      CanvasManager::Pop("FloorMenu");
      t->Step();
      EXPECT_NE(CanvasManager::IsSpecificUIShown("HomeMenuV2"), nullptr);
    }
  }
}

TEST_F(HomeTest, ContinueOfferOpensOncePerRunWhenNoPopupIsOpen) {
  HomeMenuV2* home = OpenHome([](GameDataSave& d) {
    // The offer needs a chapter in progress that is also the last one played. The hash stored here
    // is the key BeginStory1 uses, and the launch resolves it to Story1 as the current chapter.
    BeginStory1(d);
    d.LastPlayChapter = ChapterHash("A busy morning");
  });
  ASSERT_NE(home, nullptr);
  ASSERT_NE(LevelManager::I()->CurrentChapter, nullptr);
  EXPECT_EQ(LevelManager::I()->CurrentChapter->ChapterKey, "Story1");
  ASSERT_EQ(home->tabGame->InProgress().size(), 1u);
  EXPECT_TRUE(home->tabGame->tabInProgress->gameObject()->activeSelf());

  // The daily reward is open: the offer waits for it.
  t->StepFrames(10);
  ASSERT_NE(CanvasManager::IsSpecificUIShown(kDaily), nullptr);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(kContinue), nullptr);
  // Closing the reward is the only change made here, so the offer that appears within four frames
  // was waiting for it.
  CanvasManager::Pop(kDaily);
  t->StepFrames(4);
  EXPECT_NE(CanvasManager::IsSpecificUIShown(kContinue), nullptr);
  CloseAllPopups();
  // A second Init with no popup open would be free to offer again. The log still holds a single
  // push of the popup, which proves the limit is per run and not per Init.
  home->Init({});
  t->StepFrames(6);
  EXPECT_EQ(t->log().Count(spdlog::level::info, "screen pushed: Popup/ContinueLastModePopupV2"), 1);
}

TEST_F(HomeTest, ContinueOfferIsDroppedUnderTheFloorTutorial) {
  HomeMenuV2* home = OpenHome([](GameDataSave& d) {
    BeginStory1(d);
    d.LastPlayChapter = ChapterHash("A busy morning");
    // Apart from this step the save equals that of the previous test, so the tutorial alone
    // accounts for the missing offer.
    d.floorTutorialStep = FloorTutorialStep::ClickBuyMore;
  });
  ASSERT_NE(home, nullptr);
  t->StepFrames(10);
  // The reward is closed first, because while it is open the offer would be absent anyway and the
  // last check would prove nothing.
  CanvasManager::Pop(kDaily);
  t->StepFrames(10);
  EXPECT_EQ(CanvasManager::IsSpecificUIShown(kContinue), nullptr);
}

TEST_F(HomeTest, HooksFollowTheScreenAndDieWithIt) {
  HomeMenuV2* home = OpenHome();
  ASSERT_NE(home, nullptr);
  CloseAllPopups();
  // The missions hook works on the very first show.
  GlobalInfo::goToTabMission.Invoke();
  t->StepSeconds(0.5);
  EXPECT_EQ(PageOf(home), 2);
  GlobalInfo::hasMissionClaim.Invoke(true);
  EXPECT_TRUE(Shown(home->MissionNotify));
  GlobalInfo::lockUIHomeMenu.Invoke(true);
  // The lock covers the screen while it is on, so it is released again before the test goes on.
  EXPECT_TRUE(Shown(home->lockUI));
  GlobalInfo::lockUIHomeMenu.Invoke(false);
  EXPECT_EQ(GlobalInfo::coinBarMainTranform.get(), home->coinTransform.get());

  // Hidden: the hooks of a shown screen are off.
  home->gameObject()->SetActive(false);
  GlobalInfo::hasMissionClaim.Invoke(false);
  // The event sent while hidden must not reach the screen, so the badge keeps its old state.
  // activeSelf is read here because Shown would be false under the inactive screen whatever the
  // badge's own state.
  EXPECT_TRUE(home->MissionNotify->activeSelf());
  home->gameObject()->SetActive(true);
  // Activating the screen connects the hooks again, and the same event now switches the badge off.
  GlobalInfo::hasMissionClaim.Invoke(false);
  EXPECT_FALSE(home->MissionNotify->activeSelf());

  // The shop badge follows the free-coins video.
  EXPECT_TRUE(Shown(home->shopNotify));
  // The event carries no value, so the flag has to be set before it is raised.
  GameData::I()->SetIsUseFreeAdsCoin(true);
  GameData::OnAdsCoinUsed.Invoke();
  EXPECT_FALSE(Shown(home->shopNotify));

  // The frame after Destroy lets the removal finish. Afterwards the shop hook is empty, so callers
  // have to test it before calling, and the shared coin target reads as null instead of pointing
  // at a dead object.
  engine::Object::Destroy(home->gameObject());
  t->Step();
  EXPECT_FALSE(GlobalInfo::goToTabShop);
  EXPECT_EQ(GlobalInfo::coinBarMainTranform.get(), nullptr);
}

TEST_F(HomeTest, CardsShowProgressBadgesChipsAndOpenTheirPopups) {
  HomeMenuV2* home = OpenHome([](GameDataSave& d) { BeginStory1(d); });
  ASSERT_NE(home, nullptr);
  CloseAllPopups();
  auto* story1 = UiHarness::Find<HomeMenuV2_GameChapterInfo>("HomeMenuV2/.../Card_Story1");
  auto* story2 = UiHarness::Find<HomeMenuV2_GameChapterInfo>("HomeMenuV2/.../Card_Story2");
  ASSERT_NE(story1, nullptr);
  ASSERT_NE(story2, nullptr);
  EXPECT_EQ(story1->currentLevel->text(), "1/10");
  // The badge marks chapters not yet begun: one level won turns it off for Story1, while Story2 at
  // zero keeps it.
  EXPECT_FALSE(story1->notifyPlayNow->activeSelf());
  EXPECT_EQ(story2->currentLevel->text(), "0/" + std::to_string(story2->Config()->LevelCount));
  EXPECT_TRUE(story2->notifyPlayNow->activeSelf());
  EXPECT_TRUE(Shown(home->gamesNotify));  // Story2 and others not begun

  story1->buttonPlayNow->onClick.Invoke();
  t->Step();
  EXPECT_TRUE(t->log().Contains("screen pushed: Popup/ModeInfoPopup"));
  CloseAllPopups();

  // A coming-soon chapter: lock and coming-soon button, no play.
  auto* soon = UiHarness::Find<HomeMenuV2_GameChapterInfo>(
      "HomeMenuV2/.../Row_Hidden/.../Card_" + home->tabGame->tabMode[0]->Data[0]->ChapterKey);
  ASSERT_NE(soon, nullptr);
  EXPECT_TRUE(soon->lockImage->gameObject()->activeSelf());
  EXPECT_FALSE(soon->buttonPlayNow->gameObject()->activeSelf());
  soon->buttonComingsoon->onClick.Invoke();
  t->Step();
  EXPECT_TRUE(t->log().Contains("screen pushed: Popup/ComingSoonPopupV2"));

  // Chips: one per tag, tinted and named; an unknown tag is logged and keeps the template's look;
  // filling the card again returns the chips to the pool first.
  ChapterConfigItem odd = *story1->Config();
  // The tags are changed on a copy, so the shared catalogue entry keeps its own.
  odd.HashTag = {"story", "no_such_tag"};
  // The pool is shared by all cards, so the count is compared with its earlier value. If the old
  // chips were not returned first, it would rise by two.
  const int before = HomeMenuV2::HashTagPool->spawnedCount();
  story1->Init(&odd);
  EXPECT_EQ(HomeMenuV2::HashTagPool->spawnedCount(), before);  // 2 tags before, 2 now
  EXPECT_EQ(t->log().Count(spdlog::level::warn, "hashtag \"no_such_tag\""), 1);
  const HashTagConfigItem* style = GlobalInfo::HashTagConfig.Find("story");
  ASSERT_NE(style, nullptr);
  auto* chip = story1->hashTagContent->Find("Tag_story");
  ASSERT_NE(chip, nullptr);
  EXPECT_EQ(chip->gameObject()->GetComponent<engine::ui::Image>()->color(), style->Color);
  // The unknown second tag does not replace the name taken from "story".
  EXPECT_EQ(story1->nameHashTag, style->Display);
  // Config() hands back a pointer and odd is local to this test, so the card is given the
  // catalogue's entry again before odd goes away.
  story1->Init(GlobalInfo::GetChapter(GameMode::Story, 0));
}

TEST_F(HomeTest, PromotedCardStandsInForTheNewGamesRowUntilItsChapterIsPlayed) {
  HomeMenuV2* home = OpenHome();
  ASSERT_NE(home, nullptr);
  CloseAllPopups();
  HomeMenuV2_TabGame* games = home->tabGame.get();
  HomeMenuV2_promoMode* promo = games->promoMode.get();
  ASSERT_NE(promo, nullptr);
  EXPECT_FALSE(promo->gameObject()->activeSelf()) << "nothing in the game shows it";
  EXPECT_FALSE(games->HasShowPromoMode()) << "the day of installation is day 0";

  // Every new-games chapter begun but one: that one is promoted, whatever the random pick.
  GameData* data = GameData::I();
  ChapterConfigItem* fresh = GlobalInfo::CustomChapterConfig_NewGame.back();
  // Winning one level is enough to count as begun. With a single candidate left, the random pick
  // can have only one result, so the test needs no seed.
  for (ChapterConfigItem* c : GlobalInfo::CustomChapterConfig_NewGame)
    if (c != fresh) {
      LevelUnlockHolder h;
      h.LevelUnlockData.assign(static_cast<size_t>(c->LevelCount), LevelState::Lock);
      h.LevelUnlockData[0] = LevelState::Finish;
      data->Data.CustomChapterData[c->ChapterHash] = h;
    }
  // The save was changed behind the row's back, so the row is refreshed before the promotion is
  // chosen.
  games->tabNewGame->Refresh();
  // Background 1 is recorded as the last one shown, so the next choice has to differ from it and
  // be stored in its place.
  data->SetIndexBGPromoMode(1);
  games->SetDataPromoMode();
  ASSERT_TRUE(promo->gameObject()->activeSelf());
  EXPECT_FALSE(games->tabNewGame->gameObject()->activeSelf());
  ASSERT_NE(promo->Card(), nullptr);
  EXPECT_EQ(promo->Card()->Config(), fresh);
  EXPECT_NE(promo->BackgroundIndex(), 1) << "never the background shown last";
  EXPECT_EQ(data->IndexBGPromoMode(), promo->BackgroundIndex());
  EXPECT_EQ(promo->progressText->text(), "0/" + std::to_string(fresh->LevelCount));
  EXPECT_EQ(promo->hashTagImage->color(), promo->Card()->colorHashTag);

  // Play opens the chapter's popup, records the day and brings the row back.
  data->SetAmountDayAfterInstall(-1);
  promo->buttonPlay->onClick.Invoke();
  t->Step();
  auto* info = CanvasManager::IsSpecificUIShown("Popup/ModeInfoPopup");
  EXPECT_NE(info, nullptr);
  EXPECT_EQ(data->AmountDayAfterInstall(), 0);
  EXPECT_FALSE(promo->gameObject()->activeSelf());
  EXPECT_TRUE(games->tabNewGame->gameObject()->activeSelf());
}

}  // namespace
}  // namespace shelltest
