// The rewarded road on the test ad network, the manual executor and the fixed-step clock: the
// ad manager loads the two shipped units, a reward button shows one, and each outcome of the
// network ends as the player would expect (paid once, not paid, the no-ad notice).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/sdk/test_ad_network.h"
#include "engine/testing/harness.h"
#include "game/data/game_data.h"
#include "game/data/mission_manager.h"
#include "services/ads/admob_adapter.h"
#include "services/ads/game_ads.h"
#include "support/analytics_watch.h"

namespace {

using engine::sdk::TestAdNetwork;
using engine::sdk::TestAdScript;
using ZelkFramework::Ads::AdmobAdapter;
using ZelkFramework::Ads::AdmodAdStatusHandler;
using ZelkFramework::Ads::AdsType;

// Fixture with one app, one event watch and the three managers of the ad road. The pointers are
// null until Start has run, and the fixture does not delete what they point to.
class RewardedAdsTest : public ::testing::Test {
 protected:
  // Puts the scene together in the order it depends on: the script first, so that the loads follow
  // it, then game data and missions, and the ad manager last. The outcome must be a known name,
  // since the result is dereferenced unchecked. No frame is stepped here, so a test can still
  // change scripts or time-outs before the first load is answered.
  void Start(const std::string& outcome, const std::string& record = "") {
    TestAdNetwork::SetDefaultScript(*TestAdNetwork::ScriptForOutcome(outcome));
    data = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    data->SetData("");
    missions = engine::GameObject::Create("MissionManager")->AddComponent<MissionManager>();
    missions->missionConfig = LoadMissionConfig();
    missions->SetData("");
    ads = engine::GameObject::Create("AdsManager")->AddComponent<GameAds>();
    ads->SetData(record);
    ads->OnAllDataLoaded();
  }
  // The cast is unchecked: it holds as long as GameAds runs on an AdmobAdapter, and it needs Start
  // to have set ads.
  AdmobAdapter* adapter() { return static_cast<AdmobAdapter*>(ads->Adapter()); }
  bool Ready() { return adapter() && adapter()->IsRewardAdAvailable(""); }
  // Asks for an ad as the shop's button would and counts payments in paid. The callback captures
  // the fixture, which outlives the app's frames in the test.
  void Tap() {
    GameAds::ShowReward([this] { ++paid; }, "shop", "free_coin");
  }

  // Members are built in this order and destroyed in reverse, so the app exists before the event
  // watch and outlasts it.
  engine::testing::TestApp t;
  testsupport::AnalyticsWatch events;
  GameData* data = nullptr;
  MissionManager* missions = nullptr;
  GameAds* ads = nullptr;
  int paid = 0;
};

// Runs the whole road once per outcome: load, show, close, then compare payment, record, sound and
// events. A paid ad has no skip event and an unpaid one has exactly one, so both sides of the pair
// are checked.
TEST(RewardedAdsOutcomesTest, EachOutcomeEndsAsThePlayerExpects) {
  struct Case {
    std::string outcome;
    bool pays;
  };
  // A reward that comes late can still pay, as "late-reward" shows, but not without limit:
  // "too-late" ends as a skip.
  for (const Case& c : {Case{"rewarded", true},
                        {"skipped", false},
                        {"late-reward", true},
                        {"too-late", false},
                        {"present-fail", false}}) {
    SCOPED_TRACE(c.outcome);
    // The app and the watch are made anew inside the loop, so no loaded unit, record or event
    // count carries over from the case before.
    engine::testing::TestApp app;
    testsupport::AnalyticsWatch watch;
    TestAdNetwork::SetDefaultScript(*TestAdNetwork::ScriptForOutcome(c.outcome));
    auto* gd = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    gd->SetData("");
    auto* mm = engine::GameObject::Create("MissionManager")->AddComponent<MissionManager>();
    mm->SetData("");
    auto* manager = engine::GameObject::Create("AdsManager")->AddComponent<GameAds>();
    manager->SetData("");
    manager->OnAllDataLoaded();
    app.StepSeconds(3);
    // Events raised during loading are discarded, so the counts below cover just this one request.
    watch.events.clear();
    ASSERT_TRUE(manager->Adapter()->IsRewardAdAvailable(""));

    // 0.4 differs from both values expected later: 0 while the ad shows and 1 afterwards. The end
    // state is full volume, not the volume from before the ad.
    engine::AudioListener::SetVolume(0.4f);
    int got = 0;
    GameAds::ShowReward([&got] { ++got; }, "shop", "free_coin");
    app.StepSeconds(0.2);
    // With "present-fail" no ad stays on screen, so there is no muted period to check.
    if (c.outcome != "present-fail") {
      EXPECT_EQ(engine::AudioListener::volume(), 0.f) << "muted while the ad shows";
    }
    app.StepSeconds(9);
    EXPECT_EQ(engine::AudioListener::volume(), 1.f);
    EXPECT_EQ(got, c.pays ? 1 : 0);
    EXPECT_EQ(manager->Record()->RewardAdsViewed, c.pays ? 1 : 0);
    EXPECT_EQ(watch.Count("ADS_REWARD_REQUEST"), 1);
    EXPECT_EQ(watch.Param("ADS_REWARD_REQUEST", "location"), "shop");
    // There is no exception for "present-fail" here: request and impression are both counted once
    // even when the ad cannot be presented.
    EXPECT_EQ(watch.Count("ADS_REWARD_IMPRESSION"), 1);
    EXPECT_EQ(watch.Param("ADS_REWARD_IMPRESSION", "type"), "free_coin");
    EXPECT_EQ(watch.Count("ADS_REWARD_SKIP"), c.pays ? 0 : 1);
    if (!c.pays) {
      EXPECT_EQ(watch.Param("ADS_REWARD_SKIP", "location"), "shop");
    }
    EXPECT_FALSE(manager->IsFullscreenAdShowing());
  }
}

// Reads the view counter from inside the reward callback to pin the order: the caller is paid
// first, then the record goes up.
TEST_F(RewardedAdsTest, TheRecordCountsAfterTheCallersCallbackAndTheMissionAdvances) {
  Start("rewarded");
  t.StepSeconds(3);
  // Starting at -1 tells a callback that did not run from one that ran and saw a count of 0.
  int countSeen = -1;
  GameAds::ShowReward([&] { countSeen = ads->Record()->RewardAdsViewed; }, "game_play", "hint");
  // A second tap while the ad is on screen starts nothing.
  t.StepSeconds(1);
  // This tap comes 1 s into the first ad. Its own callback must stay uncalled, so paid is still 0
  // at the end, and there is one impression, not two.
  GameAds::ShowReward([this] { ++paid; }, "game_play", "hint");
  t.StepSeconds(6);
  EXPECT_EQ(countSeen, 0);
  EXPECT_EQ(ads->Record()->RewardAdsViewed, 1);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(missions->GetValueListProgress(NameMission::WatchVideo, 0), 1);
  EXPECT_TRUE(t.log().Contains("ads: rewarded rv_hi closed, rewarded"));
  EXPECT_EQ(events.Count("ADS_REWARD_IMPRESSION"), 1);
}

// With no fill, a tap ends in a logged reason and no payment. The same tap pays once the tester
// switch is on.
TEST_F(RewardedAdsTest, NoFillNoNetworkAndNoSettingsGiveTheNotice) {
  Start("no-fill");
  t.StepSeconds(3);
  // 3 s is the delay for the first error, which is the shipped retry interval without any
  // increase.
  EXPECT_TRUE(t.log().Contains("ads: rewarded rv_hi failed to load: No fill (next try in 3 s)"));
  Tap();
  EXPECT_TRUE(
      t.log().Contains("ads: rewarded requested at shop / free_coin: no ad ready: no unit loaded"));
  EXPECT_EQ(paid, 0);

  // The tester switch pays at once, without an ad.
  data->SetBlockReward(true);
  // No frame is stepped between this tap and the check, so the callback has to run inside
  // ShowReward itself.
  Tap();
  EXPECT_EQ(paid, 1);
}

// A load that gets no answer ends at the configured time-out and is reported as one load failure.
TEST_F(RewardedAdsTest, LoadsBackOffAndTimeOut) {
  TestAdScript never;
  never.load = TestAdScript::Load::Never;
  Start("rewarded");
  // As the remote configuration sets it: through the manager the scene's GameAds is.
  ASSERT_EQ(ZelkFramework::Ads::AdsManager::I(), ads);
  ZelkFramework::Ads::AdsManager::I()->SetAdsDownloadTimeout(45);
  // Replaces the "rewarded" script before the first frame is stepped, so the load gets no answer.
  TestAdNetwork::SetDefaultScript(never);
  // 46 s is just past the 45 s limit and still within the 3 s back-off, so one failure is
  // expected.
  t.StepSeconds(46);
  EXPECT_TRUE(t.log().Contains("ads: rewarded rv_hi timed out after 45 s"));
  EXPECT_EQ(events.Count("ADS_REWARD_LOADFAIL"), 1);
}

// A result that belongs to a destroyed client must not be taken for the answer to the unit's
// current load, though both belong to the same unit.
TEST_F(RewardedAdsTest, AStaleLoadedWhileTheUnitLoadsAgainChangesNothing) {
  TestAdScript never;
  never.load = TestAdScript::Load::Never;
  Start("rewarded");
  TestAdNetwork::SetDefaultScript(never);
  t.StepSeconds(0.5);
  auto* hi =
      static_cast<AdmodAdStatusHandler*>(adapter()->GetCurrentDownload(AdsType::RewardedVideo));
  ASSERT_NE(hi, nullptr);
  // Holding the shared pointer keeps the first client alive after the unit has let go of it. Its
  // state can then be read, and its address cannot be reused by the second client, which keeps the
  // comparison below meaningful.
  std::shared_ptr<engine::sdk::AdClient> first = hi->client;
  // The time-out destroys the first client; after the back-off rv_lo loads, then rv_hi again.
  t.StepSeconds(31 + 4 + 31 + 6);
  // By the rules, rv_hi times out at about 30 s, rv_lo loads from 33 to 63, and after a 5 s wait
  // rv_hi starts again at about 68. At 72.5 s it is therefore loading with a new client.
  ASSERT_EQ(adapter()->GetCurrentDownload(AdsType::RewardedVideo), hi);
  ASSERT_NE(hi->client, first);
  EXPECT_TRUE(first->destroyed());

  TestAdNetwork::DeliverLateLoadResult(first, true);
  t.StepSeconds(0.1);
  // Had the stale success been accepted, the unit would be available and the download slot free
  // while the second client was still loading.
  EXPECT_FALSE(hi->_Available);
  EXPECT_EQ(adapter()->GetCurrentDownload(AdsType::RewardedVideo), hi) << "the load goes on";
  EXPECT_EQ(adapter()->GetCurrentAdsLoadState(AdsType::RewardedVideo),
            ZelkFramework::Ads::AdsLoadState::Downloading);
  Tap();
  EXPECT_EQ(paid, 0);
}

// Width is pixels * 160 / dpi: 1080 * 160 / 480 = 360. The heights agree with width * 50 / 320,
// rounded: 56.25 gives 56 and 168.75 gives 169. A dpi of 0 leaves the pixel width unscaled instead
// of dividing by zero.
TEST(BannerSizeTest, DensityIndependentWidthAndHeight) {
  struct Case {
    int w, h;
    float dpi;
    int ew, eh;
  };
  for (const Case c :
       {Case{1080, 1920, 480, 360, 56}, {1080, 1920, 0, 1080, 169}, {720, 1280, 320, 360, 56}}) {
    auto size = ZelkFramework::Ads::GetBannerSize(c.w, c.h, c.dpi);
    EXPECT_EQ(size.width, c.ew);
    EXPECT_EQ(size.height, c.eh);
  }
}

}  // namespace
