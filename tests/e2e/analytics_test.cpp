// The analytics road through the real game: a run whose platform check fails keeps its events in
// the key-value store and writes no analytics file; the next run sends them first. The
// attribution file exists only with a developer key, and the log never shows the key, the push
// token or the ids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_support.h"
#include "engine/platform/key_value_store.h"
#include "engine/testing/harness.h"

namespace {

using namespace e2e;

constexpr const char* kKey = "E2eDeveloperKey123456";

std::string Stored(const fs::path& data, const std::string& key) {
  engine::KeyValueStore store(data / "prefs.sqlite");
  return store.GetString(key, "");
}

TEST(Analytics, AFailedCheckKeepsTheEventsForTheNextRunWhichSendsThemFirst) {
  ASSERT_TRUE(fs::exists(kGame));
  engine::testing::TempDir data("doodlewit-e2e-analytics");
  const std::string run = Quote(kGame) + " --headless --data-dir " + Quote(data.path());

  Result failed = RunCommand(run + " --seconds 6 --analytics-check fail");
  ASSERT_EQ(failed.status, 0) << failed.output;
  EXPECT_TRUE(Contains(failed.output,
                       "Could not resolve all Firebase dependencies: UnavailableUpdaterequired"));
  EXPECT_TRUE(Contains(failed.output, "attribution: off (no developer key)"));
  EXPECT_FALSE(fs::exists(data.path() / "analytics.jsonl"));
  EXPECT_FALSE(fs::exists(data.path() / "attribution.jsonl"));
  // The quit path raised pause first, which stored the queue.
  std::string queue = Stored(data.path(), "zfofflineevent");
  EXPECT_TRUE(Contains(queue, R"("eName":"PLAY","pName":["mode","level"],"types":[0,4],)"
                              R"("values":["Story","1"])"))
      << queue;

  {
    engine::KeyValueStore store(data.path() / "prefs.sqlite");
    store.SetString("AttributionKey", kKey);
  }
  Result next = RunCommand(run + " --seconds 3");
  ASSERT_EQ(next.status, 0) << next.output;
  auto lines = ReadJsonLines(data.path() / "analytics.jsonl");
  auto events = EventNames(lines);
  // After the platform's own login, the stored events come first, in their order.
  size_t login = IndexOf(events, "login");
  size_t play = IndexOf(events, "PLAY", login);
  size_t firstLaunch = IndexOf(events, "FIRST_LAUNCH", login);
  ASSERT_LT(play, events.size()) << ReadText(data.path() / "analytics.jsonl");
  EXPECT_LT(play, firstLaunch) << "the stored events before this run's first-open ones";
  EXPECT_TRUE(Contains(next.output, "queued events replayed"));
  EXPECT_EQ(Stored(data.path(), "zfofflineevent"), "") << "sent, and stored empty";

  // Attribution is on now; its file holds the device id and the uninstall token.
  EXPECT_TRUE(Contains(next.output, "attribution: on"));
  auto attribution = ReadJsonLines(data.path() / "attribution.jsonl");
  std::string deviceId, token;
  for (const auto& l : attribution) {
    if (l.value("call", "") == "start") deviceId = l.value("device_id", "");
    if (l.value("call", "") == "updateServerUninstallToken") token = l.value("token", "");
  }
  EXPECT_FALSE(deviceId.empty());
  EXPECT_FALSE(token.empty());
  EXPECT_FALSE(Contains(ReadText(data.path() / "attribution.jsonl"), kKey));
  EXPECT_FALSE(Stored(data.path(), "AF_CONVERSION_DATA").empty());

  std::string installationId;
  for (const auto& l : lines)
    if (l.value("event", "") == "PLAY") installationId = l["params"].value("af_firebase_id", "");
  EXPECT_FALSE(installationId.empty());
  EXPECT_EQ(ReadText(data.path() / "installation_id").find(installationId), 0u);

  std::string log = ReadText(data.path() / "doodlewit.log") + failed.output + next.output;
  EXPECT_TRUE(
      Contains(log, "analytics: PLAY {\"mode\":\"Story\",\"level\":1} (queued: not ready)"));
  for (const std::string& secret : {std::string(kKey), token, installationId, deviceId}) {
    if (!secret.empty()) {
      EXPECT_FALSE(Contains(log, secret)) << "the log shows " << secret;
    }
  }
}

}  // namespace
