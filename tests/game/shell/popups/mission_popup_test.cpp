// The mission popup over a level and over the home screen: its slide, its hold of the level,
// the first-time explanation, its rows' claim and tap, every way it closes, and where a
// mission's go-now leads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "game/data/mission_manager.h"
#include "game/meta/mission_go.h"
#include "game/meta/mission_popup.h"
#include "game/meta/mission_popup_item.h"
#include "popup_test_support.h"

namespace {

using ZelkFramework::CanvasManager;
using ZelkFramework::eUILayer;

// Makes missions reach stars and follows the popup that results, from its slide-in to every way it
// closes, then calls the go-now routing directly. Reach records progress, which queues the stars
// in listMissionPopup and pushes the popup; the rows are built from that queue only at the end of
// the frame, so tests call Built before they touch rows. Closing removes the shown stars from the
// queue but leaves them claimable in the mission record. Stars, queue and shown flag are therefore
// separate state, and the looped tests reset what one case would pass to the next.
class MissionPopupTest : public popuptest::PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    missions = engine::GameObject::Create("MissionManager")->AddComponent<MissionManager>();
    missions->missionConfig = LoadMissionConfig();
    missions->SetData("");
    // The flag is static and a popup left open by a test could leave it set, so it is cleared on
    // both sides of each test.
    MissionManager::hasShowMissionPopup = false;
  }
  void TearDown() override {
    MissionManager::hasShowMissionPopup = false;
    PopupTest::TearDown();
  }

  // Starts the second Draw chapter at its first level.
  void Play() { Start(Chapter(GameMode::Draw, 1), 0); }
  // One action each reaches star 0 of these missions.
  void Reach(std::initializer_list<NameMission> names) {
    // The last argument asks for the popup; the missions page tests pass false to record progress
    // without one.
    for (NameMission n : names) missions->UpdateMissionProgress(n, 1, 0, true);
  }
  MissionPopup* Popup() const {
    // Looked up anew on each call, so it turns null as soon as the popup closes. A pointer kept
    // from before must not be used after that.
    return dynamic_cast<MissionPopup*>(CanvasManager::IsSpecificUIShown(GlobalInfo::MissionPopup));
  }
  // Past the end of the frame the popup builds its rows in.
  MissionPopup* Built() {
    t.Step();
    return Popup();
  }
  // Needs an open popup, since Popup() is not checked for null here.
  float PanelY() const { return Popup()->rectTransPopup->anchoredPosition().y; }
  static bool Active(const engine::Ref<engine::GameObject>& o) {
    return o && o->activeInHierarchy();
  }

  MissionManager* missions = nullptr;
};

TEST_F(MissionPopupTest, SlidesInFromItsRowCountAndHoldsAPlayingLevelUntilItsTimeout) {
  Play();
  ASSERT_TRUE(levels->isPlaying);
  Reach({NameMission::Hint});
  ASSERT_NE(Popup(), nullptr);
  EXPECT_TRUE(MissionManager::hasShowMissionPopup);
  EXPECT_FALSE(levels->isPlaying) << "the popup holds the level";
  MissionPopup* popup = Built();
  ASSERT_EQ(popup->rows().size(), 1u);
  EXPECT_EQ(popup->rows()[0]->gameObject()->name(), "Entry_0");
  // The start height depends on the row count: -480 with one row and 120 with the three rows
  // further down. Both slides end at -830.
  EXPECT_FLOAT_EQ(PanelY(), -480.0f);
  EXPECT_TRUE(Active(popup->lockUI));

  // A stroke over the level neither draws nor closes the popup.
  TraceHint();
  // TraceHint would finish the level if the strokes reached it.
  EXPECT_FALSE(levels->isFinish);
  ASSERT_NE(Popup(), nullptr);
  t.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(PanelY(), -830.0f);
  EXPECT_FALSE(Active(popup->lockUI));

  // Together with the half second above this makes 10.6 seconds, enough to pass the slide and the
  // timeout.
  t.StepSeconds(10.1);
  EXPECT_EQ(Popup(), nullptr) << "closed by its timeout";
  EXPECT_FALSE(MissionManager::hasShowMissionPopup);
  EXPECT_TRUE(levels->isPlaying) << "play comes back";
  EXPECT_TRUE(missions->listMissionPopup.empty());

  // Three stars in one frame make one popup with three rows.
  Reach({NameMission::SpecialGift, NameMission::DailyGift, NameMission::NewGame});
  // Pushes add up over the test: one for Hint and one for these three stars together. A push per
  // star would make 4.
  EXPECT_EQ(Pushed(GlobalInfo::MissionPopup), 2);
  popup = Built();
  ASSERT_EQ(popup->rows().size(), 3u);
  EXPECT_FLOAT_EQ(PanelY(), 120.0f);
  t.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(PanelY(), -830.0f);
}

TEST_F(MissionPopupTest, OnlyTheFirstPopupDimsTheScreenAndExplainsItself) {
  Reach({NameMission::Hint});
  MissionPopup* popup = Built();
  // The dimming is there from the first frame, the explanation only after the slide.
  EXPECT_TRUE(Active(popup->backgroundObject));
  EXPECT_FALSE(Active(popup->tutorialObject)) << "the explanation waits for the slide";
  t.StepSeconds(0.6);
  EXPECT_TRUE(Active(popup->tutorialObject));
  // This saved flag is what keeps the second popup plain, so it must be set once the explanation
  // has been shown.
  EXPECT_TRUE(data->HasShowTutorialMissionPopup());
  popup->HandleSafeChoice();
  EXPECT_EQ(Popup(), nullptr) << "the back key closes";

  Reach({NameMission::SpecialGift});
  popup = Built();
  EXPECT_FALSE(Active(popup->backgroundObject));
  t.StepSeconds(0.6);
  EXPECT_FALSE(Active(popup->tutorialObject));
}

TEST_F(MissionPopupTest, EveryWayOfClosingDropsItsRowsAndKeepsStarsReachedSince) {
  // Each `close` acts on an open popup that has finished its slide. The timeout entry waits out
  // the whole time itself.
  struct Case {
    const char* way;
    std::function<void(MissionPopup&)> close;
  } cases[] = {
      {"background tap",
       [&](MissionPopup& p) {
         ui.TapScreen(engine::testing::UiHarness::ScreenCenter(p.buttonBackground->gameObject()));
       }},
      {"back key", [](MissionPopup& p) { p.HandleSafeChoice(); }},
      {"layer close", [](MissionPopup&) { CanvasManager::PopAllLayer(eUILayer::Popup); }},
      {"the hook", [](MissionPopup&) { GlobalInfo::popMissionPopup.Invoke(); }},
      {"timeout", [&](MissionPopup&) { t.StepSeconds(10.6); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    // Each round leaves SpecialGift queued and both stars reached. Without this reset the next
    // popup would start with the old star in its queue.
    missions->SetData("");
    missions->listMissionPopup.clear();
    Reach({NameMission::Hint});
    MissionPopup* popup = Built();
    ASSERT_NE(popup, nullptr);
    // Reached while the popup is open: it waits for the next popup.
    Reach({NameMission::SpecialGift});
    // Still one popup per round: the second star must not push another. The case's place in the
    // array gives the total, so the third case expects 3.
    EXPECT_EQ(Pushed(GlobalInfo::MissionPopup), static_cast<int>(&c - cases) + 1);
    t.StepSeconds(0.6);
    c.close(*popup);
    EXPECT_EQ(Popup(), nullptr);
    // Closing may remove only the stars the popup had as rows. Emptying the whole queue would lose
    // SpecialGift, which the player has not been shown.
    ASSERT_EQ(missions->listMissionPopup.size(), 1u);
    EXPECT_EQ(missions->listMissionPopup[0].missionInfor.enumName, NameMission::SpecialGift);
    EXPECT_TRUE(missions->IsStarClaimable(NameMission::Hint, 0)) << "still claimable on the page";
  }
}

TEST_F(MissionPopupTest, ARowClaimPaysOnceAndAStarClaimedMeanwhileShowsClaimed) {
  Reach({NameMission::Hint, NameMission::SpecialGift});
  MissionPopup* popup = Built();
  ASSERT_EQ(popup->rows().size(), 2u);
  t.StepSeconds(0.6);
  const int before = data->Coin();
  // Entry 4 is Hint's configuration, and its first star holds the reward that the log line below
  // must name.
  const int32_t reward = missions->missionConfig.missionInfors[4].starInfors[0].amountReward;
  // Rows follow the order in which the stars were reached, so row 0 is Hint.
  TapControl(popup->rows()[0]->buttonClaim.get());
  EXPECT_EQ(data->Coin(), before + reward);
  EXPECT_EQ(Popup(), nullptr) << "a claim closes the popup";
  EXPECT_TRUE(missions->GetListStar(NameMission::Hint)[0]);
  EXPECT_EQ(data->NumberCliamMission(), 1);
  EXPECT_TRUE(
      t.log().Contains("missions: Hint star 0 claimed, +" + std::to_string(reward) + " coins"));
  // SpecialGift was a row too, so it leaves the queue with the popup although only Hint was
  // claimed.
  EXPECT_TRUE(missions->listMissionPopup.empty());

  // The same star queued again, but claimed on the page before the popup shows it.
  Reach({NameMission::DailyGift});
  // This has to come between Reach and Built: the popup is already pushed but has not read the
  // queue yet. Put at the front, the claimed Hint star becomes row 0 and DailyGift row 1.
  missions->listMissionPopup.insert(missions->listMissionPopup.begin(),
                                    {missions->missionConfig.missionInfors[4], 0, reward});
  popup = Built();
  ASSERT_EQ(popup->rows().size(), 2u);
  MissionPopupItem& claimed = *popup->rows()[0];
  EXPECT_FALSE(claimed.buttonClaim->interactable());
  EXPECT_EQ(claimed.localizeButtonClaim->term(), "TXT_CLAIMED");
  EXPECT_TRUE(popup->rows()[1]->buttonClaim->interactable());
  t.StepSeconds(0.6);
  // The tap on the disabled button must change neither the balance nor the claim count.
  TapControl(claimed.buttonClaim.get());
  EXPECT_EQ(data->Coin(), before + reward) << "no star pays twice";
  EXPECT_EQ(data->NumberCliamMission(), 1);
}

TEST_F(MissionPopupTest, ARowTapLeavesForTheMissionsPageOfOneHomeScreen) {
  struct Case {
    const char* over;
    std::function<void()> setUp;
  } cases[] = {
      {"a playing level", [&] { Play(); }},
      {"a won level",
       [&] {
         Play();
         // A won level is imitated by its two flags alone, with no win popup over it.
         levels->isPlaying = false;
         levels->isFinish = true;
       }},
      {"the home screen",
       [&] {
         OpenHome();
         t.StepSeconds(0.5);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.over);
    // Screens and mission record are cleared so that Hint can be reached anew in each case.
    ClearScreens();
    missions->SetData("");
    c.setUp();
    const int homes = Pushed(GlobalInfo::HomeMenu);
    Reach({NameMission::Hint});
    MissionPopup* popup = Built();
    ASSERT_NE(popup, nullptr);
    t.StepSeconds(0.6);
    TapControl(popup->rows()[0]->buttonItem.get());
    EXPECT_EQ(Popup(), nullptr);
    // One push even when the home screen was already open below the popup. Two would mean that the
    // tap opened it twice.
    EXPECT_EQ(Pushed(GlobalInfo::HomeMenu), homes + 1);
    EXPECT_NE(CanvasManager::IsSpecificUIShown(GlobalInfo::HomeMenu), nullptr);
    EXPECT_EQ(CanvasManager::IsSpecificUIShown(GlobalInfo::GameMenu), nullptr);
    EXPECT_FALSE(levels->isPlaying);
    EXPECT_FALSE(levels->isFinish);
    EXPECT_FALSE(levels->inGame->activeSelf()) << "the level is stopped";
    EXPECT_TRUE(missions->listMissionPopup.empty());
    // Leaving by the row tap claims nothing; the star waits on the missions page.
    EXPECT_TRUE(missions->IsStarClaimable(NameMission::Hint, 0));
  }
}

TEST_F(MissionPopupTest, GoNowStartsTheMissionsChapterOrOffersOne) {
  ChapterConfigItem* story = GlobalInfo::GetChapter(GameMode::Story, 0);
  ChapterConfigItem* xray = GlobalInfo::GetChapter(GameMode::Xray, 0);
  ASSERT_NE(story, nullptr);
  ASSERT_NE(xray, nullptr);
  // A null `chapter` means that no level may start, and a null `popup` that none is checked for.
  // An empty `setUp` leaves the state as it is.
  struct Case {
    const char* what;
    NameMission name;
    int star;
    std::function<void()> setUp;
    const char* chapter;  // the chapter started, or null
    int level;
    const char* popup;  // a popup pushed instead, or null
  } cases[] = {
      {"Tutorial star 0", NameMission::Tutorial, 0, {}, "Draw2", 0, nullptr},
      {"Tutorial star 1", NameMission::Tutorial, 1, {}, "EraseMaster2", 0, nullptr},
      {"Tutorial star 2", NameMission::Tutorial, 2, {}, "Xray3", 0, nullptr},
      {"Master with the story's saved level at its level count", NameMission::Master, 0,
       [&] { data->GetUnlockInfo(*story).currentLevel = story->LevelCount; }, "Story1", 0, nullptr},
      {"Master star 1: the new game's saved level", NameMission::Master, 1,
       [&] {
         // Master takes its chapter from a different place for each star: the story for star 0,
         // the saved new-game key for star 1 and the recommended key for star 2. The saved level 1
         // must be kept, not restarted at 0.
         data->SetKeyChapterNewgame("Xray1");
         data->GetUnlockInfo(*xray).currentLevel = 1;
       },
       "Xray1", 1, nullptr},
      {"Hint with no current chapter: the last played", NameMission::Hint, 0,
       [&] {
         levels->CurrentChapter = nullptr;
         data->SetLastPlayChapter(xray->ChapterHash);
       },
       "Xray1", 0, nullptr},
      {"Time with nothing played yet", NameMission::Time, 1,
       [&] {
         // No current chapter and a last-played hash of 0 leave nothing to continue, so the
         // story's first chapter is the fallback.
         levels->CurrentChapter = nullptr;
         data->SetLastPlayChapter(0);
       },
       "Story1", 0, nullptr},
      {"DailyGift: the current chapter", NameMission::DailyGift, 0,
       [&] { levels->CurrentChapter = xray; }, "Xray1", 0, nullptr},
      {"WatchVideo", NameMission::WatchVideo, 0, {}, nullptr, 0, GlobalInfo::ModeInfoPopup},
      {"NewGame", NameMission::NewGame, 0, {}, nullptr, 0, GlobalInfo::ModeInfoPopup},
      {"Master with a chapter the catalogue lacks", NameMission::Master, 2,
       [&] { data->SetKeyChapterRecommend("NoSuchChapter"); }, nullptr, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The home screen comes before the case's own setup because its first start sets the current
    // chapter, which would overwrite what the case chose.
    OpenHome();
    t.StepSeconds(0.3);
    // Cases change the saved level of these two chapters, so both go back to 0; otherwise the 1
    // saved for Xray1 would reach the later Xray1 cases, which expect level 0.
    for (ChapterConfigItem* ch : {story, xray}) data->GetUnlockInfo(*ch).currentLevel = 0;
    if (c.setUp) c.setUp();
    const int games = Pushed(GlobalInfo::GameMenu);
    mission_go::GoNow(c.name, c.star);
    t.Step();
    if (c.chapter) {
      EXPECT_EQ(Pushed(GlobalInfo::GameMenu), games + 1);
      ASSERT_NE(levels->CurrentChapter, nullptr);
      EXPECT_EQ(levels->CurrentChapter->ChapterKey, c.chapter);
      EXPECT_EQ(levels->levelIndex, c.level);
      // The started level and the saved one must agree, which catches a start at 0 that leaves an
      // out-of-range level in the record.
      EXPECT_EQ(data->GetUnlockInfo(*levels->CurrentChapter).currentLevel, c.level);
      EXPECT_FALSE(Shown(GlobalInfo::HomeMenu));
    } else {
      // Without a chapter the player stays on the home screen, whether a popup is offered or the
      // key is unknown.
      EXPECT_EQ(Pushed(GlobalInfo::GameMenu), games);
      EXPECT_TRUE(Shown(GlobalInfo::HomeMenu));
    }
    if (c.popup) {
      EXPECT_TRUE(Shown(c.popup));
    }
  }
  EXPECT_TRUE(t.log().Contains("missions: go now Tutorial -> Draw2 level 0"));
  // The unknown key shows the player nothing, so the log line is the only sign that it was
  // noticed.
  EXPECT_TRUE(t.log().Contains("\"NoSuchChapter\" is not in the catalogue"));
}

}  // namespace
