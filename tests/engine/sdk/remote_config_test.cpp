// The remote configuration client against a loopback server: what each answer ends as, the
// values and their sources, the address rules, and the body reader.
#include "engine/sdk/remote_config.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/sdk/main_thread.h"
#include "engine/sdk/service_settings.h"
#include "engine/testing/harness.h"
#include "support/loopback_server.h"

namespace {

using namespace engine::sdk;
using engine::Clock;
using engine::DateTime;

// A file that can't be read gives an empty string here, which shows up only later as a failed
// fetch of /config.
std::string Fixture() {
  std::ifstream in(DOODLEWIT_TEST_FIXTURES "/remote_config/remoteconfig.json");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Joins a real loopback server to the stepped app. Callbacks meant for the main thread are queued
// in posted_ and run by RunUntil on the test's own thread, so nothing completes unless a test is
// waiting in it.
class RemoteConfigClientTest : public ::testing::Test {
 protected:
  using Reply = testsupport::LoopbackServer::Reply;
  RemoteConfigClientTest() {
    server_.Answer("/config", 200, Fixture());
    server_.Answer("/fail", 500, "");
    server_.Answer("/missing", 404, "");
    server_.Answer("/throttle", Reply{429, "", {{"Retry-After", "120"}}});
    server_.Answer("/throttle-bare", 429, "");
    server_.Answer("/throttle-date",
                   Reply{429, "", {{"Retry-After", "Wed, 21 Oct 2015 07:28:00 GMT"}}});
    server_.Answer("/throttle-long", Reply{429, "", {{"Retry-After", "999999"}}});
    server_.Answer("/text", 200, "<html>maintenance</html>");
    server_.Answer("/array", 200, "[1,2,3]");
    // The JSON around the filler adds 8 bytes, so the body is well formed and only its size makes
    // it Invalid.
    server_.Answer("/big", 200,
                   "{\"k\":\"" + std::string(RemoteConfig::kMaxBodyBytes, 'x') + "\"}");
    server_.Answer("/slow", Reply{200, "", {}, true});
    // The poster may be called from another thread, so it only queues the action under the lock.
    SetMainThreadPoster([this](std::function<void()> action) {
      std::lock_guard lock(mutex_);
      posted_.push_back(std::move(action));
    });
  }

  std::string Url(const std::string& path) const { return server_.Url(path); }
  // Steps the app (which ticks the stand-ins) and runs what reached the main thread, until
  // `done` or 30 s of real time.
  bool RunUntil(const std::function<bool()>& done) {
    // Real time, because the requests are real. The 30 s must stay above the 25 s that the stalled
    // body test allows.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < end) {
      t.Step();
      std::deque<std::function<void()>> actions;
      {
        // The queue is swapped out under the lock and run after its release. An action that posts
        // again would otherwise lock the same mutex twice; its new action now waits for the next
        // round.
        std::lock_guard lock(mutex_);
        actions.swap(posted_);
      }
      for (auto& a : actions) a();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // Sets the address, fetches, and waits for the callback before reading Info, so the result is
  // that of this fetch. Fetched values still need Activate before GetValue shows them.
  ConfigInfo Fetch(const std::string& url) {
    ServiceSettings::Set(kRemoteConfigUrl, url);
    bool finished = false;
    RemoteConfig::FetchAsync([&] { finished = true; });
    EXPECT_TRUE(RunUntil([&] { return finished; })) << url;
    return RemoteConfig::Info();
  }
  void Activate() {
    bool finished = false;
    RemoteConfig::ActivateAsync([&](bool) { finished = true; });
    // ASSERT works here because the method returns void; Fetch returns a value and has to use
    // EXPECT. A failure leaves only this method, and the calling test goes on.
    ASSERT_TRUE(RunUntil([&] { return finished; }));
  }

  engine::testing::TestApp t;
  testsupport::LoopbackServer server_;
  // Guards posted_, which the poster fills and RunUntil empties.
  std::mutex mutex_;
  std::deque<std::function<void()>> posted_;
};

TEST_F(RemoteConfigClientTest, SuccessKeepsTheSetUntilActivatedAndTellsEachSource) {
  bool stored = false;
  // Defaults of different types are all kept as text: the list reads back as "0,1,2" and the
  // integer 7 as "7".
  RemoteConfig::SetDefaultsAsync({{"RewardBoxRate", std::string("0.5")},
                                  {"OnlyDefault", int64_t{7}},
                                  {"storyLevelSort", std::vector<int32_t>{0, 1, 2}}},
                                 [&] { stored = true; });
  ASSERT_TRUE(RunUntil([&] { return stored; }));
  EXPECT_EQ(RemoteConfig::GetValue("storyLevelSort").data, "0,1,2");

  ConfigInfo info = Fetch(Url("/config"));
  EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Success);
  EXPECT_EQ(RemoteConfig::GetValue("storyLevelSort").source, ValueSource::Default)
      << "fetched values wait for activation";

  Activate();
  struct Case {
    const char* key;
    // The source tells where a value came from, not whether it differs: Remote if the server sent
    // the key, else Default, and Static with empty text if neither has it.
    ValueSource source;
    const char* data;
  } cases[] = {
      // Sent by the server with the default's own value: still the server's.
      {"RewardBoxRate", ValueSource::Remote, "0.5"},
      {"storyLevelSort", ValueSource::Remote, "1,0"},
      {"ads_download_timeout", ValueSource::Remote, "30"},
      {"ads_interstitial_for_reward", ValueSource::Remote, "true"},
      {"OnlyDefault", ValueSource::Default, "7"},
      {"NoSuchKey", ValueSource::Static, ""},
  };
  for (const auto& c : cases) {
    ConfigValue v = RemoteConfig::GetValue(c.key);
    EXPECT_EQ(v.source, c.source) << c.key;
    EXPECT_EQ(v.data, c.data) << c.key;
  }
  // Lists come as compact JSON, so the rule and promotion lists need no escaping.
  std::string rules = RemoteConfig::GetValue("af_custom_event_v2").data;
  // rfind with position 0 can match only at the start, so this is a "starts with" check.
  EXPECT_EQ(rules.rfind(R"([{"eventName":"END","paramName":"level",)", 0), 0u) << rules;
  EXPECT_EQ(RemoteConfig::GetValue("ads_interstitial_for_reward").BooleanValue(), true);
}

TEST_F(RemoteConfigClientTest, EachFailingAnswerEndsAsItsReason) {
  // Taken once for the whole table. The exact comparison of end times below relies on UtcNow
  // standing still while RunUntil steps frames.
  DateTime now = Clock::UtcNow();
  struct Case {
    std::string url;
    FetchFailureReason reason;
    // Retry-After is used when it is a number of seconds, as with 120. A missing header or a date
    // gives 300, and 999999 is cut to 12 hours, 43200.
    double throttleSeconds;  // for Throttled
  } cases[] = {
      {Url("/fail"), FetchFailureReason::Error, 0},
      {Url("/missing"), FetchFailureReason::Error, 0},
      {"http://127.0.0.1:" + std::to_string(testsupport::LoopbackServer::RefusedPort()) + "/config",
       FetchFailureReason::Error, 0},
      {Url("/throttle"), FetchFailureReason::Throttled, 120},
      {Url("/throttle-bare"), FetchFailureReason::Throttled, 300},
      {Url("/throttle-date"), FetchFailureReason::Throttled, 300},
      {Url("/throttle-long"), FetchFailureReason::Throttled, 12 * 3600},
      {Url("/text"), FetchFailureReason::Invalid, 0},
      {Url("/array"), FetchFailureReason::Invalid, 0},
      {Url("/big"), FetchFailureReason::Invalid, 0},
      // Refused addresses count as none: the fetch fails without a request.
      {"", FetchFailureReason::Error, 0},
      {"http://example.com/config", FetchFailureReason::Error, 0},
  };
  for (const auto& c : cases) {
    ConfigInfo info = Fetch(c.url);
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure) << c.url;
    EXPECT_EQ(info.lastFetchFailureReason, c.reason) << c.url;
    if (c.reason == FetchFailureReason::Throttled) {
      EXPECT_EQ(info.throttledEndTime, now.AddSeconds(c.throttleSeconds)) << c.url;
    }
  }
  // The last two cases both count as having no address, yet the line appears once over the whole
  // table.
  EXPECT_EQ(t.log().Count(spdlog::level::info, "no address is set"), 1) << "logged once";
  EXPECT_TRUE(t.log().Contains("remote config: the address http://example.com/config must be"));

  // Comes last because it changes how later fetches end. The address is the good one, so Pending
  // is due to this switch alone, and the callback must still run or Fetch would wait out its 30 s.
  RemoteConfig::SetFetchesPending(true);
  EXPECT_EQ(Fetch(Url("/config")).lastFetchStatus, LastFetchStatus::Pending);
}

TEST_F(RemoteConfigClientTest, AStalledBodyEndsAsErrorAtTheTimeOut) {
  auto start = std::chrono::steady_clock::now();
  ConfigInfo info = Fetch(Url("/slow"));
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
  EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Error);
  // The lower bound shows that the client waited for the body instead of failing at once; the
  // upper one shows that its own time-out ended the fetch, before RunUntil gave up.
  EXPECT_GE(seconds, 14.0);
  EXPECT_LT(seconds, 25.0);
}

TEST(RemoteConfigValue, ConversionsReadTheirTypeOrFail) {
  // An empty optional means that the text does not read as that type. "1" reads as all three,
  // while 9223372036854775808 is 2^63, one above the largest int64_t, and so reads only as a
  // double.
  struct Case {
    const char* text;
    std::optional<bool> b;
    std::optional<int64_t> l;
    std::optional<double> d;
  } cases[] = {
      {"true", true, std::nullopt, std::nullopt},
      {"OFF", false, std::nullopt, std::nullopt},
      {"1", true, 1, 1.0},
      {" -42 ", std::nullopt, -42, -42.0},
      {"+7", std::nullopt, 7, 7.0},
      {"2.5", std::nullopt, std::nullopt, 2.5},
      {"9223372036854775808", std::nullopt, std::nullopt, 9223372036854775808.0},
      {"12abc", std::nullopt, std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    ConfigValue v{c.text, ValueSource::Remote};
    EXPECT_EQ(v.BooleanValue(), c.b) << c.text;
    EXPECT_EQ(v.LongValue(), c.l) << c.text;
    EXPECT_EQ(v.DoubleValue(), c.d) << c.text;
    // The bytes are the raw text, untrimmed: " -42 " has 5.
    EXPECT_EQ(v.ByteArrayValue().size(), std::string(c.text).size());
  }
}

TEST(RemoteConfigBody, MembersAreTakenAsTextAndNullsDropped) {
  engine::testing::LogCapture log;
  // Strings lose their quotes and other values become compact JSON, so [1, "x"] drops its space. A
  // null is dropped only as a direct member; the one inside "o" stays.
  auto values = ReadConfigBody(
      R"({"s":"a,b","n":12,"f":0.25,"b":false,"a":[1, "x"],"o":{"k": null},"z":null})");
  ASSERT_TRUE(values);
  std::map<std::string, std::string> expected = {{"s", "a,b"},       {"n", "12"},
                                                 {"f", "0.25"},      {"b", "false"},
                                                 {"a", "[1,\"x\"]"}, {"o", "{\"k\":null}"}};
  EXPECT_EQ(*values, expected);
  EXPECT_TRUE(log.Contains("\"z\" is null"));
  // A body that is not a JSON object gives no result at all, which differs from an empty set of
  // values.
  for (const char* bad : {"", "[]", "\"text\"", "12", "{\"a\":", "null"})
    EXPECT_FALSE(ReadConfigBody(bad)) << bad;
}

TEST(ServiceUrl, HttpsAnywhereAndPlainHttpOnlyToLoopback) {
  struct Case {
    const char* url;
    bool ok;
  } cases[] = {
      {"https://config.example.com/app.json", true},
      {"http://127.0.0.1:8080/config", true},
      {"http://127.3.4.5/config", true},
      {"http://localhost:99/x", true},
      {"http://[::1]:99/x", true},
      {"http://example.com/config", false},
      {"http://127.0.0.1.example.com/x", false},
      {"http://127.0.0.1@example.com/x", false},
      {"https://user:pw@example.com/x", false},
      {"ftp://127.0.0.1/x", false},
      {"https://", false},
      {"https://exa mple.com/", false},
      {"config.json", false},
  };
  // CheckServiceUrl returns an empty text for an address it accepts.
  for (const auto& c : cases) EXPECT_EQ(engine::CheckServiceUrl(c.url).empty(), c.ok) << c.url;
}

}  // namespace
