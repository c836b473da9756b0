/*
 * Books the two daily reminders and words their times for the log. Both send methods go through
 * Send, which looks up the texts, works out the first firing from the clock and returns it, or
 * nothing when booking fails. Initial registers the channel that Send books on, so it has to run
 * first.
 */
#include "services/notifications/notification_android.h"

#include <fmt/format.h>

#include "engine/locale/localization.h"
#include "engine/sdk/local_notifications.h"

using engine::DateTime;
using engine::sdk::LocalNotifications;

DateTime NotificationAndroid::FirstFireTime(const DateTime& localNow, int hour) {
  DateTime today = localNow.Date().AddSeconds(hour * 3600.0);
  // At 06:30 with hour 7 the result is 07:00 today; at exactly 07:00 the comparison fails and it
  // is 07:00 tomorrow.
  return today > localNow ? today : today.AddDays(1);
}

std::string NotificationAndroid::DescribeFireTime(const DateTime& localNow, const DateTime& fire) {
  // Counts calendar days, not spans of 24 hours: from 23:00 to 07:00 the next morning is one day,
  // hence "tomorrow".
  const int64_t days = (fire.Date().ticks() - localNow.Date().ticks()) / DateTime::kTicksPerDay;
  std::string day = days == 0   ? "today"
                    : days == 1 ? "tomorrow"
                                : LocalNotifications::FormatLocal(fire.Date()).substr(0, 10);
  return fmt::format("{:02}:{:02} {}", fire.Hour(), fire.Minute(), day);
}

void NotificationAndroid::Initial() {
  LocalNotifications::RegisterChannel({kChannelId, kChannelName, kChannelDescription});
  LocalNotifications::CancelAll();
}

std::optional<DateTime> NotificationAndroid::Send(int hour, const char* titleTerm,
                                                  const char* textTerm) {
  engine::sdk::LocalNotification n;
  n.title = engine::Localization::Get(titleTerm);
  n.text = engine::Localization::Get(textTerm);
  n.fireTime = FirstFireTime(engine::Clock::Now(), hour);
  n.repeatSeconds = kRepeatSeconds;
  if (!LocalNotifications::Send(n, kChannelId)) return std::nullopt;
  return n.fireTime;
}

void NotificationAndroid::SendNotificationMorning() {
  bookedMorning_ =
      Send(timeShowNotificationMoning, "Notification_MorningTitle", "Notification_MorningText");
}

void NotificationAndroid::SendNotificationAfternoon() {
  bookedAfternoon_ = Send(timeShowNotificationAfternoon, "Notification_AfternoonTitle",
                          "Notification_AfternoonText");
}

void NotificationAndroid::RemoveAllNotifications() { LocalNotifications::CancelAll(); }
