/*
 * Ties the reminders to the app's life cycle: pausing books both and logs their times, gaining
 * focus cancels them.
 */
#include "services/notifications/notification_manager.h"

#include <spdlog/spdlog.h>

void NotificationManager::Start() { Initial(); }

void NotificationManager::OnApplicationPause(bool paused) {
  if (!paused) return;
  SendNotificationMorning();
  SendNotificationAfternoon();
  // Both optionals are dereferenced below, so the log needs both bookings to have worked.
  if (!bookedMorning_ || !bookedAfternoon_) return;  // the stand-in has said why
  const engine::DateTime now = engine::Clock::Now();
  spdlog::info("notifications: booked {}, {}", DescribeFireTime(now, *bookedMorning_),
               DescribeFireTime(now, *bookedAfternoon_));
}

void NotificationManager::OnApplicationFocus(bool focused) {
  if (focused) RemoveAllNotifications();
}
