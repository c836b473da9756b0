// The platform's start-up: one dependency check for every caller, their steps run in call order
// on success, kept for the next check after a failure.
#include "services/analytics/firebase_instance.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sdk/service_settings.h"
#include "engine/testing/harness.h"

namespace {

using ZelkFramework::FirebaseService::FirebaseInstance;

// Two callers arrive before the check has finished and share it. Their steps run in call order
// once frames have passed, and a third caller, arriving after success, is served directly.
TEST(FirebaseInstance, OneCheckServesEveryCallerInCallOrder) {
  engine::testing::TestApp t;
  std::vector<std::string> ran;
  FirebaseInstance::ChecAndTryInit([&] { ran.push_back("analytics"); });
  FirebaseInstance::ChecAndTryInit([&] { ran.push_back("remote config"); });
  // The check is not answered within the call, so there is no instance until the app has stepped.
  EXPECT_FALSE(FirebaseInstance::HasInstance());
  t.StepSeconds(0.5);
  EXPECT_EQ(ran, (std::vector<std::string>{"analytics", "remote config"}));
  EXPECT_TRUE(FirebaseInstance::HasInstance());
  EXPECT_EQ(t.log().Count(spdlog::level::info, "analytics platform: dependency check Available"),
            1);

  // After success: at once, without a new check.
  FirebaseInstance::ChecAndTryInit([&] { ran.push_back("push"); });
  // No frame has passed since the call, so the step must have run before ChecAndTryInit returned.
  EXPECT_EQ(ran.back(), "push");
  t.StepSeconds(0.5);
  EXPECT_EQ(t.log().Count(spdlog::level::info, "dependency check"), 1);
}

// A failed check runs no step but does not lose any: both stay queued, and two waiting callers
// produce one error line.
TEST(FirebaseInstance, AFailedCheckLogsItsStatusAndKeepsTheCallbacksForTheNextOne) {
  engine::testing::TestApp t;
  // Set before the first call, so that the check it starts is the one that fails.
  engine::sdk::ServiceSettings::Set(engine::sdk::kAnalyticsCheck, "fail");
  std::vector<std::string> ran;
  FirebaseInstance::ChecAndTryInit([&] { ran.push_back("a"); });
  FirebaseInstance::ChecAndTryInit([&] { ran.push_back("b"); });
  t.StepSeconds(0.5);
  EXPECT_TRUE(ran.empty());
  EXPECT_FALSE(FirebaseInstance::HasInstance());
  EXPECT_EQ(t.log().Count(spdlog::level::err,
                          "Could not resolve all Firebase dependencies: UnavailableUpdaterequired"),
            1);

  engine::sdk::ServiceSettings::Set(engine::sdk::kAnalyticsCheck, "ok");
  FirebaseInstance::ChecAndTryInit([&] { ran.push_back("c"); });
  t.StepSeconds(0.5);
  // The new call starts a second check, and the steps kept from the failed one run ahead of its
  // own.
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
