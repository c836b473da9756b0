// The reminders in the game scene: the channel is set up and everything cancelled at start,
// both reminders are booked when the app goes to the background, and all are cancelled when
// it comes back.
#pragma once

#include "services/notifications/notification_android.h"

class NotificationManager : public NotificationAndroid {
 public:
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
};
