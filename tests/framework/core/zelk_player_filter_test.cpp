// The start-up gate against a loopback geo-IP service: which devices may play (the game scene
// loads), which stay on the first scene, and that every failure of the lookup lets the game load.
#include "framework/zelk_player_filter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/testing/harness.h"
#include "support/loopback_server.h"

namespace {

using ZelkFramework::ZelkPlayerFilter;
using Reply = testsupport::LoopbackServer::Reply;
using Verdict = ZelkPlayerFilter::Verdict;

// What one start-up led to; the initial Checking stays when no verdict comes in time.
struct GateRun {
  Verdict verdict = Verdict::Checking;
  bool gameLoaded = false;
  int requests = 0;
  double seconds = 0;  // real time until the verdict
  std::vector<std::string> lines;
};

// One simulated device and the geo-IP answer it meets. The defaults describe a device that neither
// language nor region blocks, so a case changes just what it is about.
struct Device {
  std::string language = "en_US";
  std::string region = "US";
  std::optional<Reply> reply;  // the geo-IP answer at /geo; none: the address is left empty
  std::string address;         // in place of the server's address when not empty
  bool emptyLists = false;
  engine::NetworkReachability network = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
};

// Builds a fresh app and loopback server, adds the gate, and steps frames until it has a verdict.
// The gate's fields are filled in after AddComponent but before the first Step, and must stay
// there to count for the lookup.
GateRun RunGate(const Device& s) {
  engine::testing::TestAppOptions options;
  options.language = s.language;
  options.region = s.region;
  options.network = s.network;
  engine::testing::TestApp t(options);
  testsupport::LoopbackServer server;
  GateRun run;
  t.app().scenes().Register(1, "Game", [&](engine::Scene&) { run.gameLoaded = true; });
  auto* filter = engine::GameObject::Create("ZelkPlayerFilter")->AddComponent<ZelkPlayerFilter>();
  if (s.reply) {
    server.Answer("/geo", *s.reply);
    filter->IPSite = server.Url("/geo");
  }
  if (!s.address.empty()) filter->IPSite = s.address;
  // Clears all three lists, so that neither the device's own settings nor a country can block.
  if (s.emptyLists) {
    filter->RestrictLanguages.clear();
    filter->RestrictRegions.clear();
    filter->RestrictRegionsByIP.clear();
  }
  auto start = std::chrono::steady_clock::now();
  // A gate that never decides ends here as Checking and fails the comparison instead of hanging
  // the run. The limit must stay above the 20 s that the stalled lookup is allowed.
  auto end = start + std::chrono::seconds(30);
  // The lookup runs in real time, so the loop sleeps 1 ms between frames to give the server and
  // the request time to get on.
  while (filter->verdict() == Verdict::Checking && std::chrono::steady_clock::now() < end) {
    t.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  run.verdict = filter->verdict();
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Gives the game scene two frames to load after the verdict, and would also show a load that a
  // blocked device should not get. The time was taken before, so these frames do not count.
  t.StepFrames(2);
  run.requests = server.Count("/geo");
  // Finding the prefix at position 0 keeps the gate's own lines and drops what the rest of the app
  // logs.
  for (const auto& e : t.log().entries())
    if (e.text.rfind("start-up gate:", 0) == 0) run.lines.push_back(e.text);
  return run;
}

// Language and region are judged before the network is used, hence 0 requests in those cases. The
// failing replies name CN where they can, as in the HTTP 500 body or the reply padded with 17000
// letters, so a gate that trusted them would block.
TEST(StartUpGate, DecidesByLanguageRegionAndCountry) {
  // Requests to this port do not reach the test's server, so its count stays 0.
  const std::string refused =
      "http://127.0.0.1:" + std::to_string(testsupport::LoopbackServer::RefusedPort()) + "/geo";
  // This reply would block too, so in the language and region cases the request count and the
  // logged line tell which check decided.
  const Reply cn{200, R"({"ip":"203.0.113.9","country_code":"CN"})"};
  struct Case {
    const char* name;
    Device device;
    Verdict verdict;
    int requests;
    const char* line;  // a line the run logs, "" for none in particular
  } cases[] = {
      {"Chinese blocks without a request",
       {"zh_CN", "US", cn},
       Verdict::Blocked,
       0,
       "start-up gate: this device may not play (system language ChineseSimplified)"},
      {"plain Chinese",
       {"zh", "", cn},
       Verdict::Blocked,
       0,
       "start-up gate: this device may not play (system language Chinese)"},
      {"region CN blocks",
       {"en_US", "CN", cn},
       Verdict::Blocked,
       0,
       "start-up gate: this device may not play (region cn)"},
      {"TW with TW loads",
       {"en_US", "TW", Reply{200, R"({"country_code":"TW"})"}},
       Verdict::Play,
       1,
       ""},
      {"TW with CN blocks",
       {"en_US", "TW", cn},
       Verdict::Blocked,
       1,
       "start-up gate: this device may not play (country cn)"},
      {"unreachable network",
       {"en_US", "US", cn, "", false, engine::NetworkReachability::NotReachable},
       Verdict::Play,
       0,
       "start-up gate: no network; the country is not checked"},
      {"500",
       {"en_US", "US", Reply{500, R"({"country_code":"CN"})"}},
       Verdict::Play,
       1,
       "HTTP 500"},
      {"HTML", {"en_US", "US", Reply{200, "<html>CN</html>"}}, Verdict::Play, 1, ""},
      {"no member",
       {"en_US", "US", Reply{200, R"({"country":"CN"})"}},
       Verdict::Play,
       1,
       "no \"country_code\""},
      {"empty reply", {"en_US", "US", Reply{200, ""}}, Verdict::Play, 1, ""},
      {"over 16 KB",
       {"en_US", "US",
        Reply{200, R"({"country_code":"CN","pad":")" + std::string(17000, 'x') + "\"}"}},
       Verdict::Play,
       1,
       ""},
      {"refused port", {"en_US", "US", std::nullopt, refused}, Verdict::Play, 0, ""},
      {"no address",
       {"en_US", "US", std::nullopt},
       Verdict::Play,
       0,
       "start-up gate: no geo-IP address is set"},
      {"plain http elsewhere",
       {"en_US", "US", std::nullopt, "http://example.com/geo"},
       Verdict::Play,
       0,
       "start-up gate: the geo-IP address http://example.com/geo must be"},
      {"empty lists", {"zh_CN", "CN", cn, "", true}, Verdict::Play, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GateRun run = RunGate(c.device);
    EXPECT_EQ(run.verdict, c.verdict);
    // The scene must load for Play and for no other verdict, Checking included.
    EXPECT_EQ(run.gameLoaded, c.verdict == Verdict::Play);
    EXPECT_EQ(run.requests, c.requests);
    if (c.line[0]) {
      bool found = false;
      // Part of a line is enough, so a case can name just "HTTP 500".
      for (const auto& l : run.lines) found = found || l.find(c.line) != std::string::npos;
      EXPECT_TRUE(found) << c.line;
    }
  }
}

TEST(StartUpGate, AStalledLookupLoadsTheGameAfterItsTimeOut) {
  Device s{};
  // The last member makes the server hold back its answer, so that the lookup has to time out.
  s.reply = Reply{200, "", {}, true};
  GateRun run = RunGate(s);
  EXPECT_EQ(run.verdict, Verdict::Play);
  EXPECT_TRUE(run.gameLoaded);
  // At least 9 s shows that the gate waited for the lookup; under 20 s shows that it gave up by
  // itself and not at RunGate's 30 s limit.
  EXPECT_GE(run.seconds, 9.0);
  EXPECT_LT(run.seconds, 20.0);
}

// The country comes back in lower case, "CN" as "cn", and a number as its digits. Text that does
// not parse, and JSON that is not an object, give nullopt and must not throw.
TEST(StartUpGate, CountryOfReadsOnlyAnObjectWithTheMember) {
  struct Case {
    const char* reply;
    std::optional<std::string> country;
  } cases[] = {
      {R"({"country_code":"CN"})", "cn"},
      {R"({"country_code":"tw","ip":"x"})", "tw"},
      {R"({"country_code":86})", "86"},
      {R"({"country":"CN"})", std::nullopt},
      {R"(["CN"])", std::nullopt},
      {"", std::nullopt},
      {"{", std::nullopt},
      {"null", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ZelkPlayerFilter::CountryOf(c.reply), c.country) << c.reply;
}

}  // namespace
