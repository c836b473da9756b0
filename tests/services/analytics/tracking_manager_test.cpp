// The analytics hub on the stand-ins: queued until the installation id arrives, replayed in
// order, stored on pause and resume after a change, ids added to ordinary events only, the
// forwarding rules, the ad events and the framework's "MENU".
#include "services/analytics/tracking_manager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/key_value_store.h"
#include "engine/sdk/analytics_platform.h"
#include "engine/sdk/service_settings.h"
#include "engine/testing/harness.h"
#include "framework/tracking_hub.h"
#include "services/analytics/apps_flyer_analytics.h"
#include "services/analytics/game_tracking.h"
#include "support/analytics_watch.h"

namespace {

using engine::KeyValueStore;
using testsupport::AnalyticsWatch;
using ZelkFramework::TrackingParams;
using ZelkFramework::Analytics::AdsType;
using ZelkFramework::Analytics::TrackingManager;

// Steps the hub through a test app frame by frame and reads the results from watches, the stored
// queue text and the log. Events tracked before the hub is ready wait in its queue; stepping
// frames brings the installation id, and the replay then reaches the watches. A watch is therefore
// hooked before the frames that make the hub ready, or it would miss the replay. Pause and resume
// messages drive the storing, and the last test checks a plain function without an app.
constexpr const char* kKey = "TestKey0123456789abcd";

class HubTest : public ::testing::Test {
 protected:
  // The hub wakes now and starts at the next frame.
  TrackingManager* Make(bool attribution = false) {
    // Set before the hub is first asked for, so the key is in place by the time the hub wakes or
    // starts.
    if (attribution) engine::sdk::ServiceSettings::Set(engine::sdk::kAttributionKey, kKey);
    hub = TrackingManager::I();
    events = std::make_unique<AnalyticsWatch>(hub);
    // With true the watch takes the attribution events (TrackLimitedEvent and what the hub derives
    // itself); without it, the ordinary ones.
    limited = std::make_unique<AnalyticsWatch>(hub, true);
    return hub;
  }
  bool StepUntilReady() {
    // The 120 frames bound the wait when the id never arrives. The result is returned, not
    // asserted, so that the caller's ASSERT_TRUE ends the test itself.
    for (int i = 0; i < 120 && !hub->IsTrackingReady; ++i) t.Step();
    return hub->IsTrackingReady;
  }
  std::string Stored() const {
    // The fallback tells a key that was never written from one holding the empty text, which an
    // emptied queue leaves behind.
    return KeyValueStore::Default().GetString(TrackingManager::OFFLINE_EVENT_SAVE, "<none>");
  }
  std::string InstallationId() const {
    // Read from disk, independently of the hub. A missing file gives an empty string, so a
    // comparison with it proves something only together with a check that it is not empty.
    std::ifstream in(t.dataDir() / engine::sdk::AnalyticsPlatform::kInstallationIdFile);
    std::string id;
    in >> id;
    return id;
  }

  // Declared before the watches, so it is destroyed after them: they go while the app still
  // exists.
  engine::testing::TestApp t;
  TrackingManager* hub = nullptr;
  std::unique_ptr<AnalyticsWatch> events, limited;
};

TEST_F(HubTest, EventsBeforeTheIdAreQueuedThenReplayedInOrderWithTheIds) {
  Make(true);
  // With the attribution event below, 52 events go into a queue of 50, so E0 and E1 drop out. Left
  // are E2 to E50, which is 49 ordinary events, and af_early.
  for (int i = 0; i < 51; ++i) hub->TrackEvent("E" + std::to_string(i), "i", i);
  hub->TrackLimitedEvent("af_early", TrackingParams{{"v", 1.5}});
  EXPECT_TRUE(events->events.empty());
  EXPECT_TRUE(t.log().Contains(R"(analytics: E3 {"i":3} (queued: not ready))"));
  ASSERT_TRUE(StepUntilReady());

  // The first event fell off the 50; the attribution event went to its sink only.
  ASSERT_EQ(events->events.size(), 49u);
  EXPECT_EQ(events->events.front().name, "E2");
  EXPECT_EQ(events->events.back().name, "E50");
  EXPECT_EQ(events->Param("E2", "af_firebase_id"), InstallationId());
  EXPECT_FALSE(InstallationId().empty());
  EXPECT_EQ(events->Param("E2", "appsflyer_id"), hub->AppsflyerID);
  EXPECT_FALSE(hub->AppsflyerID.empty());
  ASSERT_EQ(limited->Names(), std::vector<std::string>{"af_early"});
  // Compares the whole dictionary, so an id added to an attribution event would fail here.
  EXPECT_EQ(limited->events[0].params, (TrackingParams{{"v", 1.5}})) << "no ids, no rules";
  // The count covers both kinds: 49 ordinary and 1 attribution.
  EXPECT_TRUE(t.log().Contains("analytics: ready; 50 queued events replayed"));

  // Ready: a caller's dictionary gains the ids.
  TrackingParams mine{{"mode", GameMode::Draw}};
  // TrackEvent writes into the dictionary it is given: mode plus the two ids makes 3 entries.
  hub->TrackEvent("PLAY", mine);
  EXPECT_EQ(mine.size(), 3u);
  EXPECT_EQ(mine.Find("af_firebase_id")->Text(), InstallationId());
  // The ids never reach the log, even from a dictionary that carries them.
  hub->TrackEvent("PLAY", mine);
  EXPECT_FALSE(t.log().Contains(InstallationId()));
  EXPECT_FALSE(t.log().Contains(hub->AppsflyerID));
  EXPECT_FALSE(t.log().Contains(kKey));
}

TEST_F(HubTest, TheQueueIsStoredOnPauseAndResumeOnlyAfterAChange) {
  // Must come before the hub starts, because the start is what requests the id.
  engine::sdk::AnalyticsPlatform::SetInstallationRequestsFail(true);
  Make();
  t.Step();
  hub->TrackEvent("A", "level", 3);
  t.app().SendApplicationPause(true);
  // Names, types and values are parallel lists, one entry per parameter; the int 3 is kept as the
  // text "3" beside its type number.
  EXPECT_EQ(
      Stored(),
      R"({"events":[{"normal":true,"eName":"A","pName":["level"],"types":[4],"values":["3"]}]})");
  // Overwriting the stored text makes a second write visible: had the resume stored the queue
  // again, the marker would be gone.
  KeyValueStore::Default().SetString(TrackingManager::OFFLINE_EVENT_SAVE, "marker");
  t.app().SendApplicationPause(false);
  EXPECT_EQ(Stored(), "marker") << "nothing changed since it was stored";

  // A failed id request leaves the hub not ready for the run, its events still queued.
  t.StepSeconds(2);
  EXPECT_FALSE(hub->IsTrackingReady);
  EXPECT_TRUE(t.log().Contains("the installation id request failed"));
  // A new event counts as a change, so the next pause writes again and replaces the marker.
  hub->TrackEvent("B");
  EXPECT_TRUE(events->events.empty());
  t.app().SendApplicationPause(true);
  // Storing copies the queue and does not empty it: A and B are both still in memory.
  EXPECT_EQ(hub->offlineEventData.events.size(), 2u);
  EXPECT_NE(Stored().find(R"("eName":"B")"), std::string::npos);
  EXPECT_TRUE(t.log().Contains("analytics: queue stored (2 events)"));
}

TEST_F(HubTest, AStoredQueueIsSentFirstByTheNextRunAndStoredEmptyAfterwards) {
  // Written before the hub exists, as an earlier run would have left it. BAD has a name and a type
  // but no value; its lists don't match, and it reaches neither watch.
  KeyValueStore::Default().SetString(
      TrackingManager::OFFLINE_EVENT_SAVE,
      R"({"events":[{"normal":true,"eName":"OLD","pName":["t"],"types":[1],"values":["0.5"]},)"
      R"({"normal":false,"eName":"af_old","pName":[],"types":[],"values":[]},)"
      R"({"normal":true,"eName":"BAD","pName":["a"],"types":[0],"values":[]}]})");
  Make();
  hub->TrackEvent("NEW");  // before the hub's start: after the stored ones
  ASSERT_TRUE(StepUntilReady());
  EXPECT_EQ(events->Names(), (std::vector<std::string>{"OLD", "NEW"}));
  // The type number stored beside "0.5" brings it back as a float, not as text.
  EXPECT_EQ(*events->events[0].params.Find("t"), ZelkFramework::TrackingValue(0.5f));
  EXPECT_EQ(limited->Names(), std::vector<std::string>{"af_old"});
  t.app().SendApplicationPause(true);
  EXPECT_EQ(Stored(), "") << "an emptied queue is stored as the empty text";
}

TEST_F(HubTest, ForwardingRulesSendAttributionEventsByNameInRuleOrder) {
  Make();
  ASSERT_TRUE(StepUntilReady());
  // "10;20" is a list of accepted values: levels 10 and 20 match the first rule and 11 does not.
  // Rules without a parameter match each END event, and the same target name may stand in several
  // rules.
  hub->UpdateCustomRuleData(
      R"([{"eventName":"END","paramName":"level","paramValue":"10;20","comparisonMethod":"=",)"
      R"("appsflyerEventName":"af_level_10_20"},)"
      R"({"eventName":"END","appsflyerEventName":"af_end"},)"
      R"({"eventName":"END","paramName":"level","paramValue":"7","comparisonMethod":" =",)"
      R"("appsflyerEventName":"af_never"},)"
      R"({"eventName":"END","paramName":"af_firebase_id","appsflyerEventName":"af_sees_ids"},)"
      R"({"eventName":"END","appsflyerEventName":"af_end"}])");
  EXPECT_TRUE(t.log().Contains("analytics: forwarding rules replaced: 4 rules (1 dropped)"));
  for (int level : {10, 11, 20}) GameTracking::TrackingEnd(GameMode::Story, level, 12.9f, 0);
  // Level 10 gives three names, level 11 two and level 20 three, 8 in all. The two af_end rules
  // each send their own event, and neither af_never nor af_sees_ids appears.
  EXPECT_EQ(limited->Names(),
            (std::vector<std::string>{"af_level_10_20", "af_end", "af_end", "af_end", "af_end",
                                      "af_level_10_20", "af_end", "af_end"}));
  EXPECT_TRUE(limited->events[0].params.empty()) << "sent by name alone";
  // Empty text removes the rules in force, so the same level 10 that sent three events before now
  // sends none.
  hub->UpdateCustomRuleData("");
  limited->events.clear();
  GameTracking::TrackingEnd(GameMode::Story, 10, 1, 0);
  EXPECT_TRUE(limited->events.empty());
}

TEST_F(HubTest, AdEventsByKind) {
  Make();
  ASSERT_TRUE(StepUntilReady());
  // Returns a copy, so a pointer from Find is good only within the expression that calls last();
  // don't keep one. It also needs at least one event to have arrived.
  auto last = [&] { return events->events.back(); };
  TrackingParams where{{"location", "shop"}, {"type", "free_coin"}};

  struct Named {
    AdsType kind;
    const char* request;
    const char* impression;
    const char* loadFail;
    const char* attribution;  // sent with the impression, or ""
  } named[] = {
      {AdsType::Banner, "ADS_BANNER_REQUEST", "ADS_BANNER_IMPRESSION", "ADS_BANNER_LOADFAIL", ""},
      {AdsType::Interstitial, "ADS_INTERSTITIAL_REQUEST", "ADS_INTERSTITIAL_IMPRESSION",
       "ADS_INTERSTITIAL_LOADFAIL", "af_ad_view_interstitial"},
      {AdsType::RewardedVideo, "ADS_REWARD_REQUEST", "ADS_REWARD_IMPRESSION", "ADS_REWARD_LOADFAIL",
       "af_ad_view_rewarded"},
      {AdsType::InterstitialRewardedVideo, "ADS_REWARD_INTERSTITIAL_REQUEST",
       "ADS_REWARD_INTERSTITIAL_IMPRESSION", "ADS_REWARD_INTERSTITIAL_LOADFAIL",
       "af_ad_view_rewarded"},
      {AdsType::OfferWall, "ADS_OFFERWALL_REQUEST", "ADS_OFFERWALL_IMPRESSION",
       "ADS_OFFERWALL_LOADFAIL", ""},
  };
  for (const auto& n : named) {
    SCOPED_TRACE(n.request);
    // Cleared for each kind, so the check after the view sees this kind's attribution events
    // alone, and would also catch one sent by TrackAdsReady.
    limited->events.clear();
    hub->TrackAdsReady(n.kind, where);
    EXPECT_EQ(last().name, n.request);
    EXPECT_EQ(last().params.Find("location")->Text(), "shop");
    hub->TrackAdsView(n.kind, where);
    EXPECT_EQ(last().name, n.impression);
    EXPECT_EQ(limited->Names(), n.attribution[0] ? std::vector<std::string>{n.attribution}
                                                 : std::vector<std::string>{});
    // An empty error text is reported as "unknown"; a text with content goes through as it is.
    hub->TrackAdsDownloadFail(n.kind, "");
    EXPECT_EQ(last().name, n.loadFail);
    EXPECT_EQ(last().params.Find("error")->Text(), "unknown");
  }
  hub->TrackAdsDownloadFail(AdsType::RewardedVideo, "No fill");
  EXPECT_EQ(last().params.Find("error")->Text(), "No fill");

  // The skip event takes the labels of the last rewarded view, or "unknown" without one.
  hub->TrackAdsView(AdsType::RewardedVideo, where);
  hub->TrackAdsRewardSkip();
  EXPECT_EQ(last().name, "ADS_REWARD_SKIP");
  EXPECT_EQ(last().params.Find("location")->Text(), "shop");
  EXPECT_EQ(last().params.Find("type")->Text(), "free_coin");
  hub->TrackAdsView(AdsType::Banner, {});  // a view of another kind clears what was kept
  // The caller's own parameters are kept beside the two labels.
  hub->TrackAdsRewardSkip(TrackingParams{{"extra", 1}});
  EXPECT_EQ(last().params.Find("location")->Text(), "unknown");
  EXPECT_EQ(last().params.Find("type")->Text(), "unknown");
  EXPECT_EQ(last().params.Find("extra")->Text(), "1");

  // One row per kind of ad. Rewarded video is spelled REWARDEDVIDEO in these event names, not
  // REWARD as in the table above. Banner revenue sends no attribution event, so its two text
  // columns are not used.
  struct Revenue {
    AdsType kind;
    double value;
    const char* currency;
    const char* event;
    std::vector<std::string> attribution;
    const char* revenueText;
    const char* currencyText;
  } revenue[] = {
      {AdsType::RewardedVideo,
       2,
       "",
       "ADS_REWARDEDVIDEO_ADVALUE",
       {"af_ad_value", "af_rv_value"},
       "2.",
       "USD"},
      {AdsType::Interstitial,
       0.012,
       "EUR",
       "ADS_INTERSTITIAL_ADVALUE",
       {"af_ad_value", "af_is_value"},
       "0.012",
       "EUR"},
      {AdsType::OfferWall,
       1e-7,
       "USD",
       "ADS_OFFERWALL_ADVALUE",
       {"af_ad_value"},
       "0.0000001",
       "USD"},
      {AdsType::Banner, 0.5, "USD", "ADS_BANNER_ADVALUE", {}, "", ""},
  };
  for (const auto& r : revenue) {
    SCOPED_TRACE(r.event);
    limited->events.clear();
    hub->TrackAdsRevenue(r.kind, r.value, "admob", r.currency);
    EXPECT_EQ(last().name, r.event);
    // The ordinary event carries the revenue as a number, the attribution events as fixed-point
    // text: 1e-7 becomes "0.0000001", with no exponent.
    EXPECT_EQ(*last().params.Find("value"), ZelkFramework::TrackingValue(r.value));
    EXPECT_EQ(last().params.Find("network")->Text(), "admob");
    // An empty currency is left out of the ordinary event, while the attribution events fall back
    // to "USD".
    EXPECT_EQ(last().params.Find("currency") != nullptr, r.currency[0] != '\0');
    EXPECT_EQ(limited->Names(), r.attribution);
    for (const auto& e : limited->events) {
      EXPECT_EQ(e.params.Find("af_revenue")->Text(), r.revenueText);
      EXPECT_EQ(e.params.Find("af_currency")->Text(), r.currencyText);
    }
  }
}

TEST_F(HubTest, MenuReportsReachTheHubThroughTheFrameworkSeamEvenBeforeItWoke) {
  // The kept reports are static and outlive a test, so any left by an earlier one are dropped
  // first.
  ZelkFramework::TrackingHub::ClearRecorded();
  ZelkFramework::TrackingHub::TrackMenuActiveTime("HomeMenuV2", 2.5f);
  hub = TrackingManager::I();  // wakes: the kept report is handed over
  EXPECT_TRUE(ZelkFramework::TrackingHub::recorded().empty());
  // The report handed over sits in the queue, which is why a watch hooked only now still sees it
  // at the replay.
  EXPECT_EQ(hub->offlineEventData.events.size(), 1u);
  AnalyticsWatch watch(hub);
  // The hub is awake but not ready, so this report is queued behind the first and the order holds.
  ZelkFramework::TrackingHub::TrackMenuActiveTime("FloorMenu", 0.25f);
  ASSERT_TRUE(StepUntilReady());
  ASSERT_EQ(watch.Names(), (std::vector<std::string>{"MENU", "MENU"}));
  EXPECT_EQ(watch.events[0].params.Find("name")->Text(), "HomeMenuV2");
  EXPECT_EQ(*watch.events[0].params.Find("time"), ZelkFramework::TrackingValue(2.5f));
  EXPECT_EQ(watch.events[1].params.Find("name")->Text(), "FloorMenu");
}

TEST_F(HubTest, TheAttributionSinkOpensOnlyHttpsStoreLinks) {
  Make(true);
  t.Step();
  auto* sink = TrackingManager::appsflyerObject.get();
  ASSERT_NE(sink, nullptr);
  ASSERT_TRUE(sink->InitSuccess());
  // One link of six passes. The others fail for plain http, a script scheme, a space in the
  // address, a file scheme and a missing scheme, hence the 5 refusals below.
  for (const char* link : {"https://store.example/app?id=com.example.game", "http://store.example/",
                           "javascript:alert(1)", "https://store.example/a b", "file:///etc/passwd",
                           "store.example/app"})
    sink->OnStoreLink(link);
  EXPECT_EQ(t.openedUrls(),
            std::vector<std::string>{"https://store.example/app?id=com.example.game"});
  EXPECT_EQ(t.log().Count(spdlog::level::warn, "store link refused"), 5);
}

TEST(RevenueText, ShortestFixedFormKeepsThePoint) {
  using ZelkFramework::Analytics::RevenueText;
  EXPECT_EQ(RevenueText(2), "2.");
  EXPECT_EQ(RevenueText(0.012), "0.012");
  EXPECT_EQ(RevenueText(1234567.5), "1234567.5");
  // The sum is not the double nearest to 0.3, so it takes 17 digits to read back as the same
  // value.
  EXPECT_EQ(RevenueText(0.1 + 0.2), "0.30000000000000004");
}

}  // namespace
