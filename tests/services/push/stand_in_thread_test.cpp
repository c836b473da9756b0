// The stand-ins on the game's real worker thread: what they deliver (the push token, a push
// message, the attribution conversion data) reaches the game on the main thread, and a shutdown
// with work still pending ends cleanly.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/app.h"
#include "engine/core/object.h"
#include "engine/platform/key_value_store.h"
#include "engine/sdk/attribution.h"
#include "engine/sdk/push_messaging.h"
#include "engine/sdk/service_settings.h"
#include "engine/sdk/task_executor.h"
#include "engine/testing/harness.h"
#include "framework/main_thread_dispatcher.h"
#include "services/analytics/apps_flyer_analytics.h"
#include "services/analytics/game_tracking.h"
#include "services/push/firebase_messaging.h"

namespace {

using ZelkFramework::Analytics::AppsFlyerAnalytics;
using ZelkFramework::FirebaseService::FirebaseMessaging;

std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class WorkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t = std::make_unique<engine::testing::TestApp>();
    // The game's executor in place of the harness's manual one.
    engine::sdk::AttachExecutor(t->app(), std::make_shared<engine::sdk::WorkerExecutor>(true));
    engine::sdk::ServiceSettings::Set(engine::sdk::kAttributionKey, "WorkerKey42");
    hub = engine::GameObject::Create("GameTracking")->AddComponent<GameTracking>();
    push = engine::GameObject::Create("FirebaseMessaging")->AddComponent<FirebaseMessaging>();
  }
  bool StepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 300 && !done(); ++i) t->Step();
    return done();
  }

  std::unique_ptr<engine::testing::TestApp> t;
  GameTracking* hub = nullptr;
  FirebaseMessaging* push = nullptr;
};

TEST_F(WorkerTest, TokenMessageAndConversionDataArriveOnTheMainThread) {
  const auto mainThread = std::this_thread::get_id();
  std::thread::id tokenThread, messageThread;
  std::string token, messageId;
  auto tokenSub = FirebaseMessaging::EventOnTokenReceived().Connect([&](const std::string& tk) {
    token = tk;
    tokenThread = std::this_thread::get_id();
  });
  auto messageSub =
      FirebaseMessaging::EventOnMessageReceived().Connect([&](const engine::sdk::PushMessage& m) {
        messageId = m.messageId;
        messageThread = std::this_thread::get_id();
      });

  ASSERT_TRUE(StepUntil([&] { return !token.empty(); }));
  EXPECT_EQ(tokenThread, mainThread);
  EXPECT_EQ(FirebaseMessaging::FirebaseMessagingToken(), token);

  std::thread sender([] {
    engine::sdk::PushMessaging::DeliverMessage({"sender", "m-1", "Hello", "A new level", {}});
  });
  sender.join();
  ASSERT_TRUE(StepUntil([&] { return !messageId.empty(); }));
  EXPECT_EQ(messageId, "m-1");
  EXPECT_EQ(messageThread, mainThread);

  ASSERT_TRUE(StepUntil([] { return !AppsFlyerAnalytics::GetConversionData().empty(); }));
  EXPECT_NE(AppsFlyerAnalytics::GetConversionData().find("\"af_status\":\"Organic\""),
            std::string::npos);

  // The token went to the attribution service as its uninstall token; the log never shows it.
  std::string attribution = FileText(t->dataDir() / engine::sdk::Attribution::kFileName);
  EXPECT_NE(attribution.find(token), std::string::npos);
  EXPECT_EQ(attribution.find("WorkerKey42"), std::string::npos) << "the key is never written";
  EXPECT_FALSE(t->log().Contains(token));
  EXPECT_TRUE(t->log().Contains("push: token received"));
  EXPECT_TRUE(t->log().Contains("attribution: on"));
}

TEST_F(WorkerTest, AShutdownWithWorkPendingEndsCleanly) {
  // The token, the id and the conversion data are all still on their way.
  t->Step();
  for (int i = 0; i < 50; ++i) engine::sdk::PostTask(0.01 * i, [] {});
  for (int i = 0; i < 20; ++i)
    engine::sdk::PushMessaging::DeliverMessage({"sender", std::to_string(i), "", "", {}});
  t.reset();
  // A result that was still queued for the main thread reaches nothing of the next app.
  engine::testing::TestApp next;
  ZelkFramework::MainThreadDispatcher::I();
  int received = 0;
  auto sub = FirebaseMessaging::EventOnMessageReceived().Connect(
      [&](const engine::sdk::PushMessage&) { ++received; });
  next.StepFrames(5);
  EXPECT_EQ(received, 0);
}

}  // namespace
