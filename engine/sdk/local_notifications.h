// The phone's local notifications, stood in for by a file: a channel is registered, items are
// scheduled on it and all are cancelled at once. What is scheduled is kept in
// notifications.json in the data folder (written to a temporary file and renamed), so a tester
// or a test can read what the phone would show and when:
//
//   {"channel": {"id": "channel_id", "name": ..., "description": ..., "importance": 3},
//    "items": [{"channel": "channel_id", "title": ..., "text": ...,
//               "fireTime": "2025-01-16T07:00:00", "repeatSeconds": 86400}]}
//
// The file holds this run's items: the game cancels everything when it starts. Main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/clock.h"

namespace engine::sdk {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // the phone's default importance
};

struct LocalNotification {
  std::string title;
  std::string text;
  DateTime fireTime;          // local
  int64_t repeatSeconds = 0;  // 0: once
};

class LocalNotifications {
 public:
  static constexpr const char* kFileName = "notifications.json";

  static void RegisterChannel(const NotificationChannel& channel);
  // False (logged) when the file cannot be written; the item is then not scheduled.
  static bool Send(const LocalNotification& notification, const std::string& channelId);
  // Everything scheduled is dropped. False (logged) when the file cannot be written.
  static bool CancelAll();
  static std::vector<LocalNotification> Scheduled();
  // A local time as the file writes it: "2025-01-16T07:00:00".
  static std::string FormatLocal(const DateTime& local);
  // Tests: no channel, nothing scheduled (the file is left as it is).
  static void Reset();
};

}  // namespace engine::sdk
