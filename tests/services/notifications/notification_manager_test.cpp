// The two daily reminders: when each first fires for the time the app goes to the background,
// and what the file of the phone's stand-in holds after a start, a pause and a return.
#include "services/notifications/notification_manager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/json.h"
#include "engine/sdk/local_notifications.h"
#include "engine/testing/harness.h"

namespace {

namespace fs = std::filesystem;
using engine::DateTime;
using engine::DateTimeKind;

DateTime Local(int day, int hour, int minute, int second = 0) {
  return DateTime::FromCivil(2025, 1, day, hour, minute, second, DateTimeKind::Local);
}

TEST(ReminderTimes, EachReminderFiresAtItsNextHourStillToCome) {
  struct Case {
    int hour, minute, second;
    const char* morning;
    const char* afternoon;
  } cases[] = {
      {16, 30, 0, "2025-01-16T07:00:00", "2025-01-16T15:00:00"},
      {10, 0, 0, "2025-01-16T07:00:00", "2025-01-15T15:00:00"},
      // The hour has come: booking it for today would fire at once.
      {7, 30, 0, "2025-01-16T07:00:00", "2025-01-15T15:00:00"},
      {7, 0, 0, "2025-01-16T07:00:00", "2025-01-15T15:00:00"},
      {6, 59, 59, "2025-01-15T07:00:00", "2025-01-15T15:00:00"},
      {15, 0, 0, "2025-01-16T07:00:00", "2025-01-16T15:00:00"},
      {23, 59, 59, "2025-01-16T07:00:00", "2025-01-16T15:00:00"},
  };
  for (const auto& c : cases) {
    DateTime now = Local(15, c.hour, c.minute, c.second);
    SCOPED_TRACE(engine::sdk::LocalNotifications::FormatLocal(now));
    EXPECT_EQ(
        engine::sdk::LocalNotifications::FormatLocal(NotificationAndroid::FirstFireTime(now, 7)),
        c.morning);
    EXPECT_EQ(
        engine::sdk::LocalNotifications::FormatLocal(NotificationAndroid::FirstFireTime(now, 15)),
        c.afternoon);
  }
  // Across the end of a month and a year.
  DateTime lateInYear = DateTime::FromCivil(2025, 12, 31, 20, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(engine::sdk::LocalNotifications::FormatLocal(
                NotificationAndroid::FirstFireTime(lateInYear, 7)),
            "2026-01-01T07:00:00");
}

class RemindersTest : public ::testing::Test {
 protected:
  static engine::testing::TestAppOptions At(int hour, int minute) {
    // Local time is the process's zone; the test pins it so the clock's UTC reads the same.
    setenv("TZ", "UTC", 1);
    tzset();
    engine::testing::TestAppOptions o;
    o.utcNow = DateTime::FromCivil(2025, 1, 15, hour, minute, 0, DateTimeKind::Utc);
    return o;
  }
  engine::json::Json File() const {
    std::ifstream in(t.dataDir() / engine::sdk::LocalNotifications::kFileName);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto j = engine::json::Parse(text);
    return j ? *j : engine::json::Json();
  }
  void StartManager() {
    engine::GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
    t.Step();
  }

  engine::testing::TestApp t{At(16, 30)};
};

TEST_F(RemindersTest, StartClearsPauseBooksBothAndReturnClears) {
  // Left by an earlier run (or by something else): the start's cancel replaces it.
  { std::ofstream(t.dataDir() / engine::sdk::LocalNotifications::kFileName) << "{\"items\":[1"; }
  StartManager();
  EXPECT_EQ(File()["channel"]["id"], "channel_id");
  EXPECT_EQ(File()["channel"]["name"], "Default Channel");
  EXPECT_TRUE(File()["items"].empty());

  t.app().SendApplicationPause(true);
  auto items = File()["items"];
  ASSERT_EQ(items.size(), 2u) << File().dump();
  EXPECT_EQ(items[0]["title"], "You Have Reward!");
  EXPECT_EQ(items[0]["text"], "Claim Your Free Daily Reward!");
  EXPECT_EQ(items[0]["fireTime"], "2025-01-16T07:00:00");
  EXPECT_EQ(items[1]["title"], "We await you");
  EXPECT_EQ(items[1]["text"], "You Haven't Passed Today's Level!");
  EXPECT_EQ(items[1]["fireTime"], "2025-01-16T15:00:00");
  for (const auto& item : items) {
    EXPECT_EQ(item["repeatSeconds"], 86400);
    EXPECT_EQ(item["channel"], "channel_id");
  }
  EXPECT_TRUE(t.log().Contains("notifications: booked 07:00 tomorrow, 15:00 tomorrow"));

  t.app().SendApplicationFocus(false);
  t.app().SendApplicationFocus(true);
  EXPECT_TRUE(File()["items"].empty());
  EXPECT_TRUE(engine::sdk::LocalNotifications::Scheduled().empty());
}

TEST_F(RemindersTest, AFileThatCannotBeWrittenIsLoggedAndBooksNothing) {
  StartManager();
  // Something in the way of the temporary file.
  fs::create_directory(t.dataDir() / "notifications.json.tmp");
  t.app().SendApplicationPause(true);
  EXPECT_TRUE(engine::sdk::LocalNotifications::Scheduled().empty());
  EXPECT_TRUE(File()["items"].empty());
  EXPECT_EQ(t.log().Count(spdlog::level::err, "notifications: cannot write"), 2);
  EXPECT_FALSE(t.log().Contains("notifications: booked"));
}

}  // namespace
