/*
 * Checks time formatting, URL names, the clock, the cached network and device answers, the tester
 * check and TimeServer. The state behind these is static and outlives a single test: the fixed
 * clock, the network setting, the cached answers and the tester flags. The tests therefore set
 * what they depend on first, and clear fixed times and caches before they end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "engine/core/app.h"
#include "engine/core/clock.h"
#include "engine/platform/platform.h"
#include "framework/utility/framework_global_config.h"
#include "framework/utility/time_server.h"
#include "framework/utility/utility.h"

namespace {

using ZelkFramework::Utility;

// Part seconds round up before the split into fields, so 3599.01 becomes 3600 and reads 01:00:00.
// Hours grow past 24: 100000 s is 27 h, 46 min and 40 s. Negative and NaN input read as zero, and
// infinity reads as 10^15 seconds.
TEST(Utility, TimeFormatRoundsUpAndDoesNotWrapHours) {
  struct Case {
    float seconds;
    const char* text;
  };
  const Case cases[] = {
      {0.2f, "00:00:01"},
      {3600, "01:00:00"},
      {100000, "27:46:40"},
      {0, "00:00:00"},
      {59.5f, "00:01:00"},
      {3599.01f, "01:00:00"},
      {-5, "00:00:00"},
      {std::nanf(""), "00:00:00"},
      {std::numeric_limits<float>::infinity(), "277777777777:46:40"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utility::TimeFormat(c.seconds), c.text) << c.seconds;
}

// The query is cut off before the last slash is looked for, so "a/b.mp4?x=1/2" gives "b.mp4" and
// "?only/query" has no slash left. A path that ends in a slash gives an empty name, which differs
// from nullopt for no slash.
TEST(Utility, UrlFilenameIsTheLastPathPartBeforeTheQuery) {
  struct Case {
    const char* url;
    std::optional<std::string> name;
  };
  const Case cases[] = {
      {"https://cdn.example.com/promo/", ""},
      {"no-slash.png", std::nullopt},
      {"", std::nullopt},
      {"a/b.mp4?x=1/2", "b.mp4"},
      {"https://cdn.example.com/promo/icon.png", "icon.png"},
      {"?only/query", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Utility::GetUrlFilename(c.url), c.name) << c.url;
}

// From the start of year 1 to the start of 2024 are 738885 days; times 86400 that is 63839664000
// s, and the fixed time adds one more.
TEST(Utility, CurrentTimeIsUtcCountedFromYearOne) {
  engine::Clock::SetFixedUtc(
      engine::DateTime::FromCivil(2024, 1, 1, 0, 0, 1, engine::DateTimeKind::Utc));
  EXPECT_EQ(Utility::GetCurrentTime().Year(), 2024);
  EXPECT_DOUBLE_EQ(Utility::GetCurrentTimeSecond(), 63839664001.0);
  EXPECT_DOUBLE_EQ(Utility::GetCurrentTimeMillisecond(), 63839664001000.0);
  engine::Clock::SetFixedUtc(std::nullopt);
}

TEST(Utility, DelayHasInternetReadsAtMostEveryThreeSeconds) {
  engine::App app;
  Utility::ResetCaches();
  engine::Platform::SetInternetReachability(
      engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_TRUE(Utility::DelayHasInternet());  // the first call reads
  engine::Platform::SetInternetReachability(engine::NetworkReachability::NotReachable);
  EXPECT_FALSE(Utility::HasInternet());
  app.StepSeconds(1);
  EXPECT_TRUE(Utility::DelayHasInternet());  // 1 s later: cached
  app.StepSeconds(2);
  EXPECT_FALSE(Utility::DelayHasInternet());  // 3 s after the first: read again
  engine::Platform::SetInternetReachability(
      engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  // No time has passed since the read at 3 s, so its answer stands, while HasInternet sees the new
  // network at once.
  EXPECT_FALSE(Utility::DelayHasInternet());
  EXPECT_TRUE(Utility::HasInternet());

  // A new app starts its clock at zero again; the cache must not stick for the whole run.
  engine::App next;
  // The last read was at 3 s and the new clock shows 0. A plain "3 s since the last read" test
  // would keep the old answer until 6 s.
  EXPECT_TRUE(Utility::DelayHasInternet());
  engine::Platform::SetInternetReachability(
      engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  Utility::ResetCaches();
}

TEST(Utility, DeviceIdIsKeptForTheRun) {
  Utility::ResetCaches();
  setenv("DOODLEWIT_DEVICE_ID", "first-device", 1);
  std::string id = Utility::GetUDID();
  EXPECT_FALSE(id.empty());
  setenv("DOODLEWIT_DEVICE_ID", "second-device", 1);
  EXPECT_EQ(Utility::GetUDID(), id);
  unsetenv("DOODLEWIT_DEVICE_ID");
  Utility::ResetCaches();
}

TEST(FrameworkGlobalConfig, TesterCheckRunsOnceAndEmptyEntriesMatchNothing) {
  using ZelkFramework::FrameworkGlobalConfig;
  FrameworkGlobalConfig::IsTester = false;
  FrameworkGlobalConfig::_IsTesterChecked = false;
  FrameworkGlobalConfig config;
  // GetLocalIPAddress may give an empty string, which a plain comparison would match with the
  // empty entry.
  config._TesterLocalAddress = {"", "not-an-address"};
  config.CheckTester();
  EXPECT_FALSE(FrameworkGlobalConfig::IsTester);
  EXPECT_TRUE(FrameworkGlobalConfig::_IsTesterChecked);

  std::string local = Utility::GetLocalIPAddress();
  if (local.empty()) GTEST_SKIP() << "this host has no IPv4 address for its name";
  config._TesterLocalAddress = {local};
  config.CheckTester();
  EXPECT_FALSE(FrameworkGlobalConfig::IsTester);  // already checked this run
  FrameworkGlobalConfig::_IsTesterChecked = false;
  config.CheckTester();
  EXPECT_TRUE(FrameworkGlobalConfig::IsTester);
  FrameworkGlobalConfig::IsTester = false;
}

TEST(TimeServer, AnswersTheDeviceUtcTime) {
  engine::App app;
  engine::Clock::SetFixedUtc(
      engine::DateTime::FromCivil(2024, 5, 6, 7, 8, 9, engine::DateTimeKind::Utc));
  auto* server =
      engine::GameObject::Create("TimeServer")->AddComponent<ZelkFramework::TimeServer>();
  EXPECT_EQ(ZelkFramework::TimeServer::I(), server);
  // The date set here must not show in CurrentDateTime, which keeps following the clock.
  server->SetCurrentDateTime(
      engine::DateTime::FromCivil(1999, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc));
  EXPECT_EQ(server->CurrentDateTime(), Utility::GetCurrentTime());
  engine::Clock::SetFixedUtc(std::nullopt);
}

}  // namespace
