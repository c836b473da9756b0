// The home screen's missions and shop pages: the rows as the saved missions have them, claims
// that pay at once while a coin flies to the coin bar, claim-all, the order of fully claimed
// missions, a page hidden mid-flight, and the free-coins pack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/mission_manager.h"
#include "game/meta/home_tab_mission.h"
#include "game/meta/home_tab_shop.h"
#include "game/meta/mission_item.h"
#include "game/shell/home/home_menu_v2.h"
#include "popup_test_support.h"

namespace {

using ZelkFramework::CanvasManager;

// Opens the real home screen over a mission record the test has written, taps its buttons and
// compares the rows, the coin balance and the events. The fixture creates the MissionManager, and
// a test fills it through Set or UpdateMissionProgress before OpenMissions, because the rows are
// built from the record at that moment. Claims have two stages the tests keep apart: the balance
// rises at the tap, while the coin-changed event comes when the flying coin lands. The shop test
// skips the missions page and works on the free-coins pack.
constexpr const char* kPage = "SafeArea/Pages/Content/PageMissions/";
constexpr const char* kRows = "SafeArea/Pages/Content/PageMissions/Scroll/Viewport/Content/";

class MissionPagesTest : public popuptest::PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    missions = engine::GameObject::Create("MissionManager")->AddComponent<MissionManager>();
    missions->missionConfig = LoadMissionConfig();
    missions->SetData("");
    missions->CheckReset();  // today's check is done: the pages' refreshes reset nothing
    // The flag is static and outlives a test, so it is cleared here and again in TearDown.
    MissionManager::hasShowMissionPopup = false;
    // `claimable` keeps the last value sent, while `coinEvents` adds up, so tests set it to zero
    // just before the claim they measure.
    claimHook_ = GlobalInfo::hasMissionClaim.Connect([this](bool on) { claimable = on; });
    coinHook_ = GameData::OnCoinChanged.Connect([this] { ++coinEvents; });
  }
  void TearDown() override {
    MissionManager::hasShowMissionPopup = false;
    PopupTest::TearDown();
  }

  HomeMenuV2* Home() const {
    return dynamic_cast<HomeMenuV2*>(CanvasManager::IsSpecificUIShown(GlobalInfo::HomeMenu));
  }
  // Read from the page's own static and not through Home(), so the mid-flight test can still ask
  // for its coins once Home() is null.
  HomeMenuV2_TabMission* Page() const { return HomeMenuV2_TabMission::I.get(); }
  MissionItem* Row(NameMission n) const {
    // The enum value is the index, so the page's array has to follow the order of NameMission.
    return Page()->arrayMissionItem[static_cast<size_t>(n)].get();
  }
  // The home screen on its missions page, the rows built from the record as it is now.
  void OpenMissions() {
    OpenHome();
    GlobalInfo::goToTabMission.Invoke();
    t.StepSeconds(0.5);
    // A fatal failure in a helper returns from the helper alone; the test that called it goes on.
    ASSERT_NE(Page(), nullptr);
  }
  // A mission's saved stars and progress, as a player who got there has them.
  void Set(NameMission n, std::vector<bool> stars, std::vector<int32_t> progress) {
    // The getters give references into the manager's record, so this overwrites it directly: no
    // reward is paid and no progress call is made. Both lists have one entry per star.
    missions->GetListStar(n) = std::move(stars);
    missions->GetListProgress(n) = std::move(progress);
  }
  static bool Active(const engine::Ref<engine::GameObject>& o) {
    // A null reference counts as not active, and an object under a hidden parent does too.
    return o && o->activeInHierarchy();
  }
  static bool Active(const engine::Ref<engine::ui::Button>& b) {
    return b && b->gameObject()->activeInHierarchy();
  }
  // The rows' names in their order on the page.
  std::vector<std::string> Order() const {
    std::vector<std::string> out;
    // All rows share one parent, so any row leads to the list; child order is the order on the
    // page.
    engine::Transform* content = Row(NameMission::SpecialGift)->transform()->parent();
    for (int i = 0; i < content->childCount(); ++i) out.push_back(content->GetChild(i)->name());
    return out;
  }

  MissionManager* missions = nullptr;
  bool claimable = false;
  int coinEvents = 0;

 private:
  engine::Subscription claimHook_, coinHook_;
};

TEST_F(MissionPagesTest, RowsShowTheirStarProgressAndTheButtonItOffers) {
  Set(NameMission::DailyGift, {true, true, false}, {1, 3, 7});  // 7 of a target of 5
  Set(NameMission::Tutorial, {true, true, true}, {1, 1, 1});    // every star claimed
  Set(NameMission::Hint, {false, false, false}, {0, 0, 0});
  OpenMissions();
  MissionItem* first = Row(NameMission::DailyGift);
  const engine::Color claimColour = first->arrayColorButtonClaim[0];
  const engine::Color claimedColour = first->arrayColorButtonClaim[1];
  // With equal colours the colour check in the loop below would prove nothing.
  ASSERT_FALSE(claimColour == claimedColour);

  // A row shows its first unclaimed star, or its last one when all are claimed. DailyGift has
  // stars 0 and 1 claimed, so it shows star 2, with progress 7 cut to the target: "5/5". Bar x
  // runs from -385 when empty to 0 when full. Tutorial keeps its claim button visible but
  // disabled, and Hint's hidden claim button must still hold its normal label and state.
  struct Case {
    NameMission mission;
    int star;
    const char* progress;
    float barX;
    bool claim, goNow, badge, interactable;
    const char* label;
  } cases[] = {
      {NameMission::DailyGift, 2, "5/5", 0.0f, true, false, true, true, "TXT_CLAIM1"},
      {NameMission::Tutorial, 2, "1/1", 0.0f, true, false, false, false, "TXT_CLAIMED"},
      {NameMission::Hint, 0, "0/1", -385.0f, false, true, false, true, "TXT_CLAIM1"},
  };
  for (const Case& c : cases) {
    MissionItem* row = Row(c.mission);
    SCOPED_TRACE(row->gameObject()->name());
    EXPECT_EQ(row->indexStar, c.star);
    EXPECT_EQ(row->textProgress->text(), c.progress);
    EXPECT_FLOAT_EQ(row->rectLayoutProgress->anchoredPosition().x, c.barX);
    EXPECT_EQ(Active(row->buttonClaim), c.claim);
    EXPECT_EQ(Active(row->buttonGoNow), c.goNow);
    EXPECT_EQ(Active(row->notifyObject), c.badge);
    EXPECT_EQ(Active(row->chooseObject), c.badge);
    EXPECT_EQ(row->hasClaim, c.badge);
    EXPECT_EQ(row->buttonClaim->interactable(), c.interactable);
    EXPECT_EQ(row->localizeButtonClaim->term(), c.label);
    EXPECT_EQ(row->imageButtonClaim->color(), c.interactable ? claimColour : claimedColour);
  }
  EXPECT_TRUE(missions->GetMissionClaim(static_cast<int>(NameMission::Tutorial)));

  // Go-now counts the tap and leads to a level.
  const int goNows = data->NumberGoNowMission();
  // Cleared after the page has opened, so the count below holds the go-now event alone.
  analytics.events.clear();
  Tap(GlobalInfo::HomeMenu, std::string(kRows) + "Mission_Hint/ButtonGoNow");
  t.StepSeconds(0.5);
  EXPECT_EQ(data->NumberGoNowMission(), goNows + 1);
  EXPECT_EQ(analytics.Count("Mission"), 1);
  EXPECT_TRUE(Shown(GlobalInfo::GameMenu));
  EXPECT_EQ(Home(), nullptr);
  EXPECT_TRUE(levels->isPlaying);
}

TEST_F(MissionPagesTest, ClaimAllPaysEveryClaimableRowAtOnceAndSendsOneEvent) {
  for (NameMission n : {NameMission::Hint, NameMission::Time, NameMission::NewGame})
    missions->UpdateMissionProgress(n, 1, 0, false);
  // SpecialGift has a single star, so claiming it finishes the mission.
  Set(NameMission::SpecialGift, {true}, {1});  // done before: it goes last
  OpenMissions();
  HomeMenuV2_TabMission* page = Page();
  // The first number counts missions with something to claim, not missions done: SpecialGift is
  // finished and adds nothing, and the text falls to "0/8" after claim-all.
  EXPECT_EQ(page->textNumberMission->text(), "3/8");
  EXPECT_TRUE(Active(page->notifyObject));
  EXPECT_TRUE(Active(Home()->MissionNotify));
  EXPECT_TRUE(claimable);
  EXPECT_EQ(page->imageButtonClaimAll->color(), page->colorButtonClaimAll[0]);
  EXPECT_EQ(Order().back(), "Mission_SpecialGift");

  const int coins = data->Coin();
  const int claimAlls = data->NumberGetAllMission();
  analytics.events.clear();
  coinEvents = 0;
  Tap(GlobalInfo::HomeMenu, std::string(kPage) + "Header/ButtonClaimAll");
  // Three rows at 10 coins each make 30, already in the balance at the tap.
  EXPECT_EQ(data->Coin(), coins + 10 + 10 + 10) << "paid before the coins fly";
  EXPECT_EQ(analytics.Count("Mission"), 1);
  EXPECT_EQ(data->NumberGetAllMission(), claimAlls + 1);
  EXPECT_EQ(page->coinsInFlight(), 3);
  EXPECT_TRUE(Active(Home()->lockUI));
  // The balance has changed but the event has not been sent: each coin sends its own on landing,
  // which makes three a second later.
  EXPECT_EQ(coinEvents, 0);
  EXPECT_EQ(page->textNumberMission->text(), "0/8");
  EXPECT_FALSE(claimable);
  EXPECT_FALSE(Active(page->notifyObject));
  EXPECT_EQ(page->imageButtonClaimAll->color(), page->colorButtonClaimAll[1]);
  for (NameMission n : {NameMission::Hint, NameMission::Time, NameMission::NewGame})
    EXPECT_TRUE(missions->GetListStar(n)[0]) << missions::Name(n);

  t.StepSeconds(1.0);
  EXPECT_EQ(page->coinsInFlight(), 0);
  EXPECT_EQ(coinEvents, 3);
  EXPECT_FALSE(Active(Home()->lockUI));
  // A landing only announces coins. If it paid as well, the balance would be 60 up here.
  EXPECT_EQ(data->Coin(), coins + 30) << "the landings pay nothing more";

  // Nothing left to claim: claim-all does nothing and sends nothing.
  analytics.events.clear();
  Tap(GlobalInfo::HomeMenu, std::string(kPage) + "Header/ButtonClaimAll");
  EXPECT_EQ(analytics.Count("Mission"), 0);
  EXPECT_EQ(data->NumberGetAllMission(), claimAlls + 1);
}

TEST_F(MissionPagesTest, ARowClaimedJustBeforeTheHomeScreenClosesLandsItsCoinAndUnlocks) {
  // Progress is reached and the star unclaimed, so the row is claimable, and this star is the
  // mission's last.
  Set(NameMission::SpecialGift, {false}, {1});
  OpenMissions();
  const int coins = data->Coin();
  coinEvents = 0;
  Tap(GlobalInfo::HomeMenu, std::string(kRows) + "Mission_SpecialGift/ButtonClaim");
  ASSERT_EQ(Page()->coinsInFlight(), 1);
  EXPECT_EQ(data->Coin(), coins + 20);
  // The row keeps its place while its coin flies, though the mission is now finished.
  EXPECT_EQ(Order().front(), "Mission_SpecialGift");

  ClearScreens();  // the home screen closes mid-flight
  ASSERT_EQ(Home(), nullptr);
  // Closing the screen ends the flight early: the coin counts as landed, its one event is sent and
  // the row moves to the end.
  EXPECT_EQ(coinEvents, 1);
  EXPECT_EQ(Page()->coinsInFlight(), 0);
  EXPECT_EQ(data->Coin(), coins + 20);
  EXPECT_EQ(Order().back(), "Mission_SpecialGift") << "its last star: the row went last";

  OpenHome();
  t.StepSeconds(1.0);
  // The claim locked the home screen for the flight. A lock left behind by the cut flight would
  // block taps on the reopened screen, and a landing run twice would raise the event count to 2.
  EXPECT_FALSE(Active(Home()->lockUI)) << "the home screen takes taps again";
  EXPECT_EQ(coinEvents, 1);
}

TEST_F(MissionPagesTest, FreeCoinsPayTenForEveryVideoAndTheBadgesGoAfterTheFirst) {
  data->SetBlockReward(true);  // the reward comes at once
  OpenHome();
  GlobalInfo::goToTabShop();
  t.StepSeconds(0.5);
  auto* pack = Home()
                   ->gameObject()
                   ->Find("SafeArea/Pages/Content/PageShop/AdsCoinPack")
                   ->GetComponent<AdsCoinPack>();
  ASSERT_NE(pack, nullptr);
  // The badges depend on this flag, so it must start unset for the two checks that follow.
  ASSERT_FALSE(data->IsUseFreeAdsCoin());
  EXPECT_TRUE(Active(pack->notify));
  EXPECT_TRUE(Active(Home()->shopNotify));

  const int coins = data->Coin();
  // The second round shows that the pack keeps paying after the badges have gone: the balance is
  // 10 up after the first video and 20 up after the second.
  for (int watch = 1; watch <= 2; ++watch) {
    SCOPED_TRACE(watch);
    const int flights = Pushed(GlobalInfo::RewardCoinEffectPopup);
    Tap(GlobalInfo::HomeMenu, "SafeArea/Pages/Content/PageShop/AdsCoinPack/ButtonWatch");
    EXPECT_EQ(data->Coin(), coins + 10 * watch);
    EXPECT_EQ(Pushed(GlobalInfo::RewardCoinEffectPopup), flights + 1);
    EXPECT_TRUE(data->IsUseFreeAdsCoin());
    EXPECT_FALSE(Active(pack->notify));
    EXPECT_FALSE(Active(Home()->shopNotify));
    t.StepSeconds(3);  // the coins land
  }
}

}  // namespace
