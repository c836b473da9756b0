// The fetch gate on the injected clock, through the real client and a loopback server: what
// each outcome leaves as the next allowed fetch, and when no fetch may start at all.
#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "remote_config_rig.h"
#include "services/analytics/tracking_manager.h"
#include "support/analytics_watch.h"

namespace {

using engine::sdk::RemoteConfig;
using Reply = testsupport::LoopbackServer::Reply;
using ZelkFramework::Analytics::TrackingManager;

TEST(FetchGate, EachOutcomeOpensTheGateAtItsTime) {
  struct Row {
    const char* name;
    Reply reply;
    bool pending;         // the client's test hook instead of an answer
    double closedAfter;   // seconds after the first fetch: a resume does not fetch
    double openAfter;     // a resume fetches
    const char* failure;  // the reason reported, "" for none
  } rows[] = {
      {"success", {200, R"({"RewardBoxRate":"1,1,98"})"}, false, 43199, 43200, ""},
      {"error, 4 and 6 minutes", {500, ""}, false, 240, 360, "Error"},
      {"error, to the second", {500, ""}, false, 299, 300, "Error"},
      {"throttled 120 s", {429, "", {{"Retry-After", "120"}}}, false, 119, 120, "Throttled"},
      {"throttled, no header", {429, ""}, false, 299, 300, "Throttled"},
      // The gate stays as it was: far in the past, so the next resume fetches.
      {"invalid", {200, "[1,2]"}, false, -1, 0, "Invalid"},
      {"pending", {}, true, 43499, 43500, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    testsupport::RemoteConfigRig rig;
    testsupport::AnalyticsWatch events;
    rig.server.Answer("/config", row.reply);
    rig.Serve();
    RemoteConfig::SetFetchesPending(row.pending);
    auto* config = rig.AddConfig();
    ASSERT_TRUE(rig.StepUntilIdle());
    EXPECT_EQ(rig.server.Count("/config"), row.pending ? 0 : 1);
    rig.StepUntil([&] { return row.failure[0] == 0 || events.Count("REMOTE_CONFIG_FAIL") > 0; });
    EXPECT_EQ(events.Param("REMOTE_CONFIG_FAIL", "reason"), row.failure);

    if (row.closedAfter >= 0) {
      engine::Clock::Advance(row.closedAfter);
      config->OnApplicationPause(false);
      EXPECT_FALSE(config->mIsLoading) << "resume after " << row.closedAfter << " s";
      engine::Clock::Advance(row.openAfter - row.closedAfter);
    }
    config->OnApplicationPause(true);
    EXPECT_FALSE(config->mIsLoading) << "a pause never fetches";
    config->OnApplicationPause(false);
    EXPECT_TRUE(config->mIsLoading) << "resume after " << row.openAfter << " s";
    ASSERT_TRUE(rig.StepUntilIdle());
    EXPECT_EQ(rig.server.Count("/config"), row.pending ? 0 : 2);
  }
}

TEST(FetchGate, LogsTheOutcomeAndTheNextTryOnTheClock) {
  struct Row {
    Reply reply;
    const char* line;
  } rows[] = {
      // The test clock stands at 10:00:00 UTC.
      {{500, ""}, "remote config: fetch failed (Error); next try after 10:05:00"},
      {{429, "", {{"Retry-After", "90"}}},
       "remote config: fetch failed (Throttled); next try after 10:01:30"},
      {{200, R"({"a":1,"b":"x","c":null})"}, "remote config: fetch succeeded (2 keys)"},
  };
  for (const auto& row : rows) {
    testsupport::RemoteConfigRig rig;
    rig.server.Answer("/config", row.reply);
    rig.Serve();
    rig.AddConfig();
    ASSERT_TRUE(rig.StepUntilIdle());
    EXPECT_TRUE(rig.t.log().Contains(row.line)) << row.line;
  }
}

TEST(FetchGate, NoFetchBeforeTheDefaultsNorWhileOneRuns) {
  testsupport::RemoteConfigRig rig;
  rig.server.Answer("/config", Reply{200, "", {}, true});  // never ends while the test runs
  rig.Serve();
  auto* config = rig.AddConfig();
  EXPECT_FALSE(config->FetchDataAsync()) << "the defaults are not registered yet";
  ASSERT_TRUE(rig.StepUntil([&] { return rig.server.Count("/config") == 1; }));
  EXPECT_TRUE(config->mIsLoading);
  EXPECT_FALSE(config->FetchDataAsync());
  config->OnApplicationPause(false);
  rig.t.StepFrames(10);
  EXPECT_EQ(rig.server.Count("/config"), 1);
}

TEST(FetchGate, AFailedPlatformCheckNeverFetches) {
  testsupport::RemoteConfigRig rig;
  engine::sdk::ServiceSettings::Set(engine::sdk::kAnalyticsCheck, "fail");
  rig.server.Answer("/config", 200, "{}");
  rig.Serve();
  auto* config = rig.AddConfig();
  rig.t.StepSeconds(1);
  config->OnApplicationPause(false);
  rig.t.StepSeconds(1);
  EXPECT_FALSE(config->mInited);
  EXPECT_EQ(rig.server.Count("/config"), 0);
}

TEST(FetchGate, AFailureReportMakesTheAnalyticsHub) {
  testsupport::RemoteConfigRig rig;
  rig.Serve("/nothing-here");  // 404
  rig.AddConfig();
  ASSERT_FALSE(TrackingManager::IsInstanceValid());
  ASSERT_TRUE(rig.StepUntilIdle());
  EXPECT_TRUE(TrackingManager::IsInstanceValid());
}

}  // namespace
