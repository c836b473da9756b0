// Remote configuration and the start-up gate through the real game: a served Story order is
// applied, saved and still in force in a run whose fetch fails; a Chinese system language or a
// geo-IP country CN keeps the game from loading.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "e2e_support.h"
#include "engine/platform/key_value_store.h"
#include "support/loopback_server.h"

namespace {

using namespace e2e;

// Starts the built game against a local HTTP server and checks, from its log and files, what a
// remote answer changes. The first test runs the game twice on one data folder: the first run
// fetches and saves the configuration, and the second must use the saved order after the server is
// gone. The second test gives each run a new folder, so no gate decision can carry over, and looks
// for the first loading screen as the sign that the game was let in.
TEST(RemoteConfigEndToEnd, AServedStoryOrderStaysInForceWhenTheNextFetchFails) {
  ASSERT_TRUE(fs::exists(kGame)) << kGame << " is built with the tests";
  engine::testing::TempDir data("doodlewit-e2e-remote");
  // Held by pointer so that the server can be shut down between the two runs while the test goes
  // on.
  auto server = std::make_unique<testsupport::LoopbackServer>();
  server->Answer("/config", 200,
                 R"({"storyLevelSort":"1,0","RewardBoxRate":"30,10,60",)"
                 R"("SwitchButtonPercent":"oops","crosspromote_id":"ORi"})");
  // Built once while the server lives: the string keeps the address after the server is gone, so
  // the second run asks the same one.
  const std::string run = Quote(kGame) + " --headless --data-dir " + Quote(data.path()) +
                          " --remote-config-url " + server->Url("/config");

  Result first = RunCommand(run + " --seconds 3");
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_EQ(server->Count("/config"), 1);
  // Of the four keys one has a value that is refused, which must not stop the others from being
  // applied.
  for (const char* line :
       {"remote config: fetch succeeded (4 keys)", "remote config: storyLevelSort = 1,0 applied",
        "remote config: RewardBoxRate = 30,10,60 applied",
        "remote config: SwitchButtonPercent 'oops' rejected"})
    EXPECT_TRUE(Contains(first.output, line)) << line << "\n" << first.output;

  server.reset();  // the next fetch is refused
  {
    // The block closes the store before the game opens the same file.
    engine::KeyValueStore store(data.path() / engine::KeyValueStore::kFileName);
    store.SetInt("EditorLevel", 0);
    store.SetString("EditorMode", "Story");
  }
  Result second = RunCommand(run + " --seconds 3");
  ASSERT_EQ(second.status, 0) << second.output;
  // This run gets no answer, so Draw_02 at level 0 can only come from the order "1,0" saved by the
  // first run.
  EXPECT_TRUE(Contains(
      second.output, "level start: Story chapter Story1 level 0 (real 0), NewLevels/Draw/Draw_02"))
      << second.output;
  EXPECT_TRUE(Contains(second.output, "remote config: fetch failed (Error)")) << second.output;
  bool reported = false;
  for (const auto& line : ReadJsonLines(data.path() / "analytics.jsonl"))
    if (line.value("event", "") == "REMOTE_CONFIG_FAIL")
      reported = line["params"].value("reason", "") == "Error";
  EXPECT_TRUE(reported) << ReadText(data.path() / "analytics.jsonl");
}

TEST(RemoteConfigEndToEnd, TheStartUpGateKeepsABarredDeviceOnTheFirstScene) {
  ASSERT_TRUE(fs::exists(kGame));
  testsupport::LoopbackServer geo;
  geo.Answer("/geo", 200, R"({"country_code":"CN"})");
  struct Case {
    std::string flags;
    const char* line;
  } cases[] = {
      {"--lang zh_CN",
       "start-up gate: this device may not play (system language "
       "ChineseSimplified)"},
      {"--lang en_US --region TW --geoip-url " + geo.Url("/geo"),
       "start-up gate: this device may not play (country cn)"},
  };
  for (const auto& c : cases) {
    // Declared inside the loop, so each case starts as a first launch in an empty folder.
    engine::testing::TempDir data("doodlewit-e2e-gate");
    Result r = RunCommand(Quote(kGame) + " --headless --data-dir " + Quote(data.path()) +
                          " --seconds 2 " + c.flags);
    // A barred run still ends normally with status 0; only the log tells it from an open one.
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(Contains(r.output, c.line)) << r.output;
    EXPECT_FALSE(Contains(r.output, "screen pushed: LoadingMenu")) << r.output;
  }
  // Only the second case passes the geo-IP address, so the single request is its own.
  EXPECT_EQ(geo.Count("/geo"), 1);

  // Without an address the gate asks no one, says so once, and the game loads.
  engine::testing::TempDir data("doodlewit-e2e-gate-open");
  // The same language and region as the barred second case, without the address: the region TW
  // alone does not close the gate.
  Result r = RunCommand(Quote(kGame) + " --headless --data-dir " + Quote(data.path()) +
                        " --seconds 2 --lang en_US --region TW");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(Contains(r.output, "start-up gate: no geo-IP address is set")) << r.output;
  EXPECT_TRUE(Contains(r.output, "screen pushed: LoadingMenu")) << r.output;
}

}  // namespace
