// The reminders' component: what the game asks of the phone's local notifications. Every
// operation does nothing here; a platform's component fills them in.
#pragma once

#include "engine/core/object.h"

class BaseNotification : public engine::Behaviour {
 public:
  virtual void Initial() {}
  virtual void SendNotificationMorning() {}
  virtual void SendNotificationAfternoon() {}
  virtual void RemoveAllNotifications() {}
};
