// The two daily reminders on the phone's local notifications: in the morning that a daily
// reward waits, in the afternoon that today's level is still to be played. Each repeats every
// day from its first time.
#pragma once

#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "services/notifications/base_notification.h"

class NotificationAndroid : public BaseNotification {
 public:
  static constexpr const char* kChannelId = "channel_id";
  static constexpr const char* kChannelName = "Default Channel";
  static constexpr const char* kChannelDescription = "Generic notifications";
  static constexpr int64_t kRepeatSeconds = 86400;

  // Hours of the day (local time); the scene may set others.
  int timeShowNotificationMoning = 7;
  int timeShowNotificationAfternoon = 15;

  // The first firing of a reminder at `hour`:00:00, seen at `localNow`: today when that time is
  // still to come, else tomorrow (a time already past would fire at once, or not at all).
  static engine::DateTime FirstFireTime(const engine::DateTime& localNow, int hour);
  // "07:00 today" / "15:00 tomorrow" (or the date further off), for the log.
  static std::string DescribeFireTime(const engine::DateTime& localNow,
                                      const engine::DateTime& fire);

  void Initial() override;
  void SendNotificationMorning() override;
  void SendNotificationAfternoon() override;
  void RemoveAllNotifications() override;

 protected:
  // What the last send booked (none when it could not be booked).
  std::optional<engine::DateTime> bookedMorning_, bookedAfternoon_;

 private:
  std::optional<engine::DateTime> Send(int hour, const char* titleTerm, const char* textTerm);
};
