// The daily reminders through the real game: a run that ends at 16:30 local time leaves both
// booked for the next day, and the next run's start cancels them.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "e2e_support.h"

namespace {

using namespace e2e;

TEST(NotificationsEndToEnd, ARunEndingAt1630BooksTomorrowsRemindersAndTheNextStartClearsThem) {
  ASSERT_TRUE(fs::exists(kGame));
  engine::testing::TempDir data("doodlewit-e2e-notifications");
  // 16:30:00 UTC today, as a clock offset from now; the run ends a few seconds later.
  const std::time_t now = std::time(nullptr);
  const std::time_t day = now - now % 86400;
  const std::time_t target = day + 16 * 3600 + 30 * 60;
  const std::string run = "TZ=UTC " + Quote(kGame) + " --headless --data-dir " +
                          Quote(data.path()) + " --seconds 2 --clock-offset " +
                          std::to_string(static_cast<long long>(target - now));
  Result first = RunCommand(run);
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_TRUE(Contains(first.output, "notifications: booked 07:00 tomorrow, 15:00 tomorrow"))
      << first.output;

  std::tm next{};
  const std::time_t tomorrow = day + 86400;
  gmtime_r(&tomorrow, &next);
  char date[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &next);
  auto file = engine::json::Parse(ReadText(data.path() / "notifications.json"));
  ASSERT_TRUE(file && file->is_object()) << ReadText(data.path() / "notifications.json");
  const auto& items = (*file)["items"];
  ASSERT_EQ(items.size(), 2u) << file->dump();
  EXPECT_EQ(items[0]["fireTime"], std::string(date) + "T07:00:00");
  EXPECT_EQ(items[1]["fireTime"], std::string(date) + "T15:00:00");

  // A start cancels everything; this run is killed long before its end, so it books nothing.
  Result second = RunCommand("TZ=UTC timeout -s KILL 8 " + Quote(kGame) +
                             " --headless --data-dir " + Quote(data.path()) + " --seconds 100000");
  file = engine::json::Parse(ReadText(data.path() / "notifications.json"));
  ASSERT_TRUE(file && file->is_object()) << second.output;
  EXPECT_TRUE((*file)["items"].empty()) << file->dump() << "\n" << second.output;
}

}  // namespace
